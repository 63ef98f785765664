; The Windows installer, made by scripts/build-windows with makensis from the
; portable folder:
;   makensis -DVERSION=<version> -DPROGRAM_FOLDER=... -DUNINSTALL_FILES=... -DICON=... -DOUTPUT=... quillet.nsi
; It installs for the current user, without administrator rights, unless
; asked to install for everyone (/AllUsers, or the first page), which needs
; them. /S installs and uninstalls silently. Uninstalling removes the
; program's files, its shortcut and its entry in "Apps & features"; the
; player's settings, backups and game files were never the installer's.
; The program is 64-bit only: so is its installer.
Target amd64-unicode
SetCompressor /SOLID lzma

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include nsDialogs.nsh

!define PRODUCT "Quillet"
!define PUBLISHER "Quillet developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet"
!define SHORTCUT "$SMPROGRAMS\Quillet.lnk"

Name "${PRODUCT}"
OutFile "${OUTPUT}"
; Each install mode asks for what it needs itself: a player installing for
; himself is never asked for an administrator.
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Quillet"
BrandingText "Quillet ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 ProductName "${PRODUCT}"
VIAddVersionKey /LANG=1033 ProductVersion "${VERSION}"
VIAddVersionKey /LANG=1033 CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=1033 LegalCopyright "Copyright 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1033 FileDescription "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=1033 FileVersion "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillet.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quillet"

Var DirectoryWords

Page custom ModePage ModePageLeave
; The folder page says whether Setup installs or updates: the text is read
; when the page is shown, after the mode has chosen the folder.
!define MUI_PAGE_CUSTOMFUNCTION_PRE DirectoryPagePre
!define MUI_DIRECTORYPAGE_TEXT_TOP "$DirectoryWords"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
; The player's own files were never the installer's: say so before removing.
!define MUI_UNCONFIRMPAGE_TEXT_TOP "Quillet's program files will be removed from the folder below. Your settings (the list of your game's files, in %APPDATA%\Quillet) and the backups of your game's files (in %LOCALAPPDATA%\Quillet\backups) stay, as do the game's own files."
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var AllUsers
Var OnlyMeButton
Var EveryoneButton

; "Admin" when the installer may write to Program Files and the machine's
; registry, as installing for everyone does.
!macro AccountType Result
  UserInfo::GetAccountType
  Pop ${Result}
!macroend

; The shortcut folder and registry of the chosen mode.
!macro UseMode Mode
  ${If} ${Mode} == 1
    SetShellVarContext all
  ${Else}
    SetShellVarContext current
  ${EndIf}
!macroend

; The chosen mode's folder, unless the player named one (/D=, or on the
; folder page), then its shortcut folder and registry.
Function ApplyMode
  ; $LOCALAPPDATA is the current user's in either context.
  SetShellVarContext current
  ${If} $INSTDIR == "$LOCALAPPDATA\Programs\Quillet"
  ${OrIf} $INSTDIR == "$PROGRAMFILES64\Quillet"
    ${If} $AllUsers == 1
      StrCpy $INSTDIR "$PROGRAMFILES64\Quillet"
    ${Else}
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\Quillet"
    ${EndIf}
  ${EndIf}
  !insertmacro UseMode $AllUsers
FunctionEnd

Function .onInit
  StrCpy $AllUsers 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
    !insertmacro AccountType $1
    ${If} $1 != "Admin"
      MessageBox MB_ICONSTOP "Installing Quillet for everyone needs administrator rights: start the installer as administrator, or install it for yourself only." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
  ${EndIf}
  Call ApplyMode
FunctionEnd

; True when a Quillet is already installed in $INSTDIR: run again, Setup
; replaces its files there and keeps the player's settings and backups.
!macro IfInstalledHere Label
  IfFileExists "$INSTDIR\quillet.exe" ${Label}
!macroend

Function DirectoryPagePre
  StrCpy $DirectoryWords "Setup will install Quillet in the following folder. To install in a different folder, click Browse and select another folder."
  !insertmacro IfInstalledHere installed
  Return
  installed:
  StrCpy $DirectoryWords "Quillet is already installed in the following folder: Setup updates it in place. Your settings and backups stay as they are."
FunctionEnd

Function ModePage
  !insertmacro MUI_HEADER_TEXT "Install for" "Choose who can use Quillet on this computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateRadioButton} 0 0 100% 12u "&Only me (no administrator rights needed)"
  Pop $OnlyMeButton
  ${NSD_CreateRadioButton} 0 18u 100% 12u "&Everyone who uses this computer (needs administrator rights)"
  Pop $EveryoneButton
  ${If} $AllUsers == 1
    ${NSD_Check} $EveryoneButton
  ${Else}
    ${NSD_Check} $OnlyMeButton
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function ModePageLeave
  ${NSD_GetState} $EveryoneButton $0
  ${If} $0 == ${BST_CHECKED}
    !insertmacro AccountType $1
    ${If} $1 != "Admin"
      MessageBox MB_ICONEXCLAMATION "Installing Quillet for everyone needs administrator rights. Start the installer as administrator, or choose Only me."
      Abort
    ${EndIf}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  Call ApplyMode
FunctionEnd

Section
  !insertmacro IfInstalledHere updating
  DetailPrint "Installing Quillet in $INSTDIR"
  Goto copy
  updating:
  DetailPrint "Updating Quillet in place in $INSTDIR; your settings and backups stay as they are"
  copy:
  SetOutPath "$INSTDIR"
  File /r "${PROGRAM_FOLDER}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\quillet.exe" "" "$INSTDIR\quillet.exe" 0

  ; SHCTX is the machine's registry for everyone, the player's own otherwise.
  ${If} $AllUsers == 1
    StrCpy $0 "/AllUsers"
  ${Else}
    StrCpy $0 "/CurrentUser"
  ${EndIf}
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillet.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" $0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" $0 /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $1 $2 $3
  IntFmt $1 "0x%08X" $1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

; The mode the program was installed in: as its entry says, or, when started
; by hand, the one whose entry names this folder.
Function un.onInit
  StrCpy $AllUsers 0
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/AllUsers" $1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${Else}
    ClearErrors
    ${GetOptions} $0 "/CurrentUser" $1
    ${If} ${Errors}
      ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "InstallLocation"
      ${If} $1 == $INSTDIR
        StrCpy $AllUsers 1
      ${EndIf}
    ${EndIf}
  ${EndIf}
  ${If} $AllUsers == 1
    !insertmacro AccountType $1
    ${If} $1 != "Admin"
      MessageBox MB_ICONSTOP "Quillet was installed for everyone: removing it needs administrator rights." /SD IDOK
      SetErrorLevel 740
      Quit
    ${EndIf}
  ${EndIf}
  !insertmacro UseMode $AllUsers
FunctionEnd

; Only what the installer put there: a folder the player chose may hold
; other things, and the settings and backups live elsewhere.
Section Uninstall
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
