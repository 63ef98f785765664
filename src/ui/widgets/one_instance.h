#pragma once

// The one object of a window class per process, made on the heap on first
// use. Not a function-local static: that would be destroyed after
// QApplication and crash the program at exit, so main() destroys it in time.
template <typename Window>
class OneInstance {
public:
    static Window& instance()
    {
        if (!object_)
            object_ = new Window;
        return *object_;
    }

    static void destroyInstance()
    {
        delete object_;
        object_ = nullptr;
    }

    static bool exists() { return object_ != nullptr; }

private:
    inline static Window* object_ = nullptr;
};
