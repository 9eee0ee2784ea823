; SPDX-License-Identifier: MIT
; The Windows installer crackcheck-<version>-setup.exe, made on Linux by
; scripts/build-windows.sh with Debian's NSIS:
;   makensis -INPUTCHARSET UTF8 -DVERSION=0.2.0 -DSTAGE=<the zip's folder>
;            -DICON=<crackcheck.ico> -DCOPYRIGHT=<LICENSE's line> -DOUTFILE=<setup.exe>
;            -DDESCRIPTION=<description.nsh>
;            packaging/windows/crackcheck.nsi
; A 64-bit installer (the programs are 64-bit) for all users, in Chinese:
; the two programs, README.txt, the user guide guide.txt and the licences into
; C:\Program Files\crackcheck, Start-menu shortcuts under 裂缝验算程序, and
; the uninstaller in Add or Remove Programs. Its components: the programs
; (always), the member files *.crack.json opened by the window (on by
; default), the folder on the system PATH for the command line (off by
; default) and a desktop shortcut (off by default); a silent install (/S) takes
; the defaults. The uninstaller removes what the installer put there and
; nothing else: the association only while it is still ours, the PATH entry
; only if this installer added it, the folders it created only when empty; the settings the window keeps under
; HKCU\Software\crackcheck\crackcheck go when the user says yes to its
; question, and in a silent uninstall (/S) only with /REMOVESETTINGS.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include WinMessages.nsh

!define PRODUCT "裂缝验算程序"
!define PUBLISHER "crackcheck 开发者"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\crackcheck"
!define SETTINGS_KEY "Software\crackcheck\crackcheck"
!define MENU_FOLDER "$SMPROGRAMS\${PRODUCT}"
; The member files: a ProgID of ours, the double extension as its own key
; (Explorer keys an association on the last extension, .json, so the ProgID is
; also offered for .json files under 打开方式 without taking .json over).
!define PROGID "crackcheck.member"
!define MEMBER_EXT ".crack.json"
!define ENV_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION} 安装"
UninstallCaption "${PRODUCT} ${VERSION} 卸载"
BrandingText "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\crackcheck"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=2052 "FileDescription" "${PRODUCT} 安装程序"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The program's description, as the window's 关于 box gives it: DESCRIPTION_ZH
; and SUMMARY_ZH, defined by the file build-windows.sh writes from
; packaging/description/.
!include "${DESCRIPTION}"
!define MUI_WELCOMEPAGE_TEXT "本向导将在计算机上安装 ${PRODUCT} ${VERSION}：计算窗口 crackcheck.exe 和命令行程序 crackcheck-cli.exe。$\r$\n$\r$\n${DESCRIPTION_ZH}$\r$\n$\r$\n单击“下一步”继续。"
!insertmacro MUI_PAGE_WELCOME
; The page's button is 我接受(I) (MUI's Chinese text names another).
!define MUI_LICENSEPAGE_TEXT_BOTTOM "如果你接受许可证的条款，请点击 [我接受(I)] 继续安装。你必须在接受后才能安装 ${PRODUCT}。"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\crackcheck.exe"
!define MUI_FINISHPAGE_RUN_TEXT "运行${PRODUCT}"
!insertmacro MUI_PAGE_FINISH
!define MUI_CUSTOMFUNCTION_UNABORT un.RemoveOwnCopy
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Var RemoveSettings
Var CreatedFolder


; The topmost folder of $INSTDIR that does not exist yet, into $CreatedFolder
; ("" when $INSTDIR exists): the uninstaller removes the folders up to it
; when they are empty, and never one that was there before.
Function FindCreatedFolder
  StrCpy $CreatedFolder ""
  StrCpy $0 "$INSTDIR"
  ${DoWhile} $0 != ""
    IfFileExists "$0\*.*" done
    StrCpy $CreatedFolder $0
    ${GetParent} $0 $1
    ${If} $1 == $0
      ${Break}
    ${EndIf}
    StrCpy $0 $1
  ${Loop}
  done:
FunctionEnd

; --- The system PATH -------------------------------------------------------
; The value can be longer than NSIS's strings (1024 characters), so it is
; read, searched and written in buffers of its own size through the System
; plug-in, never through an NSIS variable: a long PATH is kept whole. The
; value's type (REG_EXPAND_SZ or REG_SZ) is kept, and nothing is written when
; nothing changes. Sets $0 to "added", "present" or an error text.

; The key into $R9 (HKEY_LOCAL_MACHINE as the 64-bit handle it is; read and
; set value), the result into $0.
!macro PATH_OPEN
  System::Call 'advapi32::RegOpenKeyExW(p -2147483646, w "${ENV_KEY}", i 0, i 0x2001B, *p .R9) i .r0'
!macroend

; Pushes nothing; $R7 = the buffer ";" PATH ";" (allocated), $R6 = its type.
!macro PATH_READ_WRAPPED UN
Function ${UN}PathReadWrapped
  ; $R9 = the open key. The size first, then the value into a buffer with
  ; room for the two ";" and a terminator whatever the value holds.
  StrCpy $R6 2
  System::Call 'advapi32::RegQueryValueExW(p $R9, w "Path", p 0, *i 0 r4, p 0, *i 0 r5) i .r3'
  ${If} $3 == 0
    StrCpy $R6 $4
  ${Else}
    StrCpy $5 0
  ${EndIf}
  IntOp $6 $5 + 16
  System::Alloc $6
  Pop $R7
  System::Call 'kernel32::lstrcpyW(p $R7, w ";")'
  ${If} $5 > 0
    IntPtrOp $7 $R7 + 2
    System::Call 'advapi32::RegQueryValueExW(p $R9, w "Path", p 0, p 0, p $7, *i $5) i .r3'
    ; Terminated here whatever the value held.
    IntPtrOp $8 $7 + $5
    System::Call '*$8(&i2 0)'
  ${EndIf}
  System::Call 'kernel32::lstrcatW(p $R7, w ";")'
FunctionEnd
!macroend
!insertmacro PATH_READ_WRAPPED ""
!insertmacro PATH_READ_WRAPPED "un."

; Whether the wrapped buffer $R7 holds $INSTDIR as an entry (with or without
; a "\" at its end): $R5 = its place or 0.
!macro PATH_FIND UN
Function ${UN}PathFind
  System::Call 'shlwapi::StrStrIW(p $R7, w ";$INSTDIR;") p .R5'
  ${If} $R5 == 0
    System::Call 'shlwapi::StrStrIW(p $R7, w ";$INSTDIR\;") p .R5'
  ${EndIf}
FunctionEnd
!macroend
!insertmacro PATH_FIND ""
!insertmacro PATH_FIND "un."

Function AddToPath
  !insertmacro PATH_OPEN
  ${If} $0 != 0
    StrCpy $0 "无法打开系统环境变量（错误 $0）"
    Return
  ${EndIf}
  Call PathReadWrapped
  Call PathFind
  ${If} $R5 != 0
    StrCpy $0 "present"
  ${Else}
    ; The new value: the old one without the wrapping, one ";" and $INSTDIR.
    System::Call 'kernel32::lstrlenW(p $R7) i .r1'
    StrLen $2 "$INSTDIR"
    IntOp $3 $1 + $2
    IntOp $3 $3 + 4
    IntOp $3 $3 * 2
    System::Alloc $3
    Pop $R8
    IntPtrOp $4 $R7 + 2
    System::Call 'kernel32::lstrcpyW(p $R8, p r4)'
    ; $1 - 2 characters of the old value, then its last one when it has one.
    IntOp $5 $1 - 2
    ${If} $5 > 0
      IntOp $6 $5 - 1
      IntOp $6 $6 * 2
      IntPtrOp $6 $R8 + $6
      System::Call '*$6(&i2 .r7)'
      ${If} $7 == 59  ; ";"
        IntOp $6 $5 * 2
      ${Else}
        IntOp $6 $5 * 2
        IntPtrOp $6 $R8 + $6
        System::Call '*$6(&i2 59, &i2 0)'
        IntOp $6 $5 + 1
        IntOp $6 $6 * 2
      ${EndIf}
    ${Else}
      StrCpy $6 0
    ${EndIf}
    IntPtrOp $6 $R8 + $6
    System::Call 'kernel32::lstrcpyW(p r6, w "$INSTDIR")'
    System::Call 'kernel32::lstrlenW(p $R8) i .r1'
    IntOp $1 $1 + 1
    IntOp $1 $1 * 2
    System::Call 'advapi32::RegSetValueExW(p $R9, w "Path", i 0, i $R6, p $R8, i r1) i .r0'
    System::Free $R8
    ${If} $0 == 0
      StrCpy $0 "added"
    ${Else}
      StrCpy $0 "无法写入系统 PATH（错误 $0）"
    ${EndIf}
  ${EndIf}
  System::Free $R7
  System::Call 'advapi32::RegCloseKey(p $R9)'
FunctionEnd

; Removes every entry that is $INSTDIR (with or without a "\" at its end),
; keeping the rest as it was.
Function un.RemoveFromPath
  !insertmacro PATH_OPEN
  ${If} $0 != 0
    Return
  ${EndIf}
  Call un.PathReadWrapped
  StrCpy $R4 0
  ${Do}
    Call un.PathFind
    ${If} $R5 == 0
      ${Break}
    ${EndIf}
    ; Cut ";<entry>" out, keeping the ";" after it.
    IntPtrOp $1 $R5 + 2
    System::Call 'kernel32::lstrlenW(p $R5) i .r2'
    System::Call 'shlwapi::StrChrW(p r1, i 59) p .r3'
    IntPtrOp $4 $3 - $R5
    System::Call 'kernel32::lstrlenW(p r3) i .r5'
    IntOp $5 $5 + 1
    IntOp $5 $5 * 2
    System::Call 'kernel32::RtlMoveMemory(p $R5, p r3, i r5)'
    IntOp $R4 $R4 + 1
  ${Loop}
  ${If} $R4 > 0
    ; Without the wrapping ";" at both ends.
    System::Call 'kernel32::lstrlenW(p $R7) i .r1'
    ${If} $1 > 1
      IntOp $2 $1 - 1
      IntOp $2 $2 * 2
      IntPtrOp $2 $R7 + $2
      System::Call '*$2(&i2 0)'
    ${EndIf}
    IntPtrOp $3 $R7 + 2
    ${If} $1 <= 1
      IntPtrOp $3 $R7 + 0
      System::Call '*$3(&i2 0)'
    ${EndIf}
    System::Call 'kernel32::lstrlenW(p r3) i .r1'
    IntOp $1 $1 + 1
    IntOp $1 $1 * 2
    System::Call 'advapi32::RegSetValueExW(p $R9, w "Path", i 0, i $R6, p r3, i r1) i .r0'
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  ${EndIf}
  System::Free $R7
  System::Call 'advapi32::RegCloseKey(p $R9)'
FunctionEnd

Section "${PRODUCT}" SecProgram
  SectionIn RO
  Call FindCreatedFolder
  SetOutPath "$INSTDIR"
  File "${STAGE}\crackcheck.exe"
  File "${STAGE}\crackcheck-cli.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\guide.txt"
  File "${STAGE}\LICENSE.txt"
  SetOutPath "$INSTDIR\licenses"
  File "${STAGE}\licenses\mingw-w64.txt"
  File "${STAGE}\licenses\gcc-runtime.txt"
  File "${STAGE}\licenses\harfbuzz.txt"
  File "${STAGE}\licenses\fonts-arphic-uming.txt"
  File "${STAGE}\licenses\fonts-liberation.txt"
  ; The fonts the PDF files embed.
  SetOutPath "$INSTDIR\fonts"
  File "${STAGE}\fonts\uming.ttc"
  File "${STAGE}\fonts\LiberationSerif-Regular.ttf"
  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "${MENU_FOLDER}"
  CreateShortcut "${MENU_FOLDER}\${PRODUCT}.lnk" "$INSTDIR\crackcheck.exe" "" "$INSTDIR\crackcheck.exe" 0 \
    SW_SHOWNORMAL "" "${SUMMARY_ZH}"
  CreateShortcut "${MENU_FOLDER}\使用说明.lnk" "$INSTDIR\guide.txt"
  ; A console in the program's folder (the working folder of the shortcut).
  CreateShortcut "${MENU_FOLDER}\命令行.lnk" "$SYSDIR\cmd.exe" '/k crackcheck-cli.exe --version' \
    "$SYSDIR\cmd.exe" 0 SW_SHOWNORMAL "" "在程序文件夹中打开命令提示符，运行 crackcheck-cli.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\crackcheck.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} $CreatedFolder != ""
    WriteRegStr HKLM "${UNINSTALL_KEY}" "CreatedFolder" "$CreatedFolder"
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "关联构件文件 (*.crack.json)" SecAssociate
  WriteRegStr HKLM "Software\Classes\${PROGID}" "" "裂缝验算构件文件"
  WriteRegStr HKLM "Software\Classes\${PROGID}" "FriendlyTypeName" "裂缝验算构件文件"
  WriteRegStr HKLM "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\crackcheck.exe,0"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell" "" "open"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open" "" "用${PRODUCT}打开(&O)"
  WriteRegStr HKLM "Software\Classes\${PROGID}\shell\open\command" "" '"$INSTDIR\crackcheck.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\${MEMBER_EXT}" "" "${PROGID}"
  WriteRegStr HKLM "Software\Classes\${MEMBER_EXT}" "Content Type" "application/json"
  WriteRegStr HKLM "Software\Classes\.json\OpenWithProgids" "${PROGID}" ""
  WriteRegStr HKLM "Software\Classes\Applications\crackcheck.exe" "FriendlyAppName" "${PRODUCT}"
  WriteRegStr HKLM "Software\Classes\Applications\crackcheck.exe\shell\open\command" "" '"$INSTDIR\crackcheck.exe" "%1"'
  WriteRegStr HKLM "Software\Classes\Applications\crackcheck.exe\SupportedTypes" "${MEMBER_EXT}" ""
  WriteRegStr HKLM "Software\Classes\Applications\crackcheck.exe\SupportedTypes" ".json" ""
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "Associated" 1
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section /o "添加到 PATH" SecPath
  Call AddToPath
  ${If} $0 == "added"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "PathAdded" 1
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
    DetailPrint "已将 $INSTDIR 添加到系统 PATH"
  ${ElseIf} $0 == "present"
    DetailPrint "系统 PATH 中已有 $INSTDIR"
  ${Else}
    DetailPrint "$0"
    MessageBox MB_OK|MB_ICONEXCLAMATION "未能将 $INSTDIR 添加到系统 PATH：$0" /SD IDOK
  ${EndIf}
SectionEnd

Section /o "桌面快捷方式" SecDesktop
  SetOutPath "$INSTDIR"
  CreateShortcut "$DESKTOP\${PRODUCT}.lnk" "$INSTDIR\crackcheck.exe" "" "$INSTDIR\crackcheck.exe" 0 \
    SW_SHOWNORMAL "" "${SUMMARY_ZH}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "DesktopShortcut" 1
SectionEnd

; The components in a silent install: the defaults, changed with /PATH (the
; folder on the system PATH), /DESKTOP (the desktop shortcut) and
; /NOASSOCIATE (no association of the member files).
!include Sections.nsh
Function .onInit
  SetShellVarContext all
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/PATH" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecPath}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/DESKTOP" $R1
  ${IfNot} ${Errors}
    !insertmacro SelectSection ${SecDesktop}
  ${EndIf}
  ClearErrors
  ${GetOptions} $R0 "/NOASSOCIATE" $R1
  ${IfNot} ${Errors}
    !insertmacro UnselectSection ${SecAssociate}
  ${EndIf}
FunctionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
  !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "计算窗口 crackcheck.exe、命令行程序 crackcheck-cli.exe、使用说明和“开始”菜单中的快捷方式（含“命令行”）。"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecAssociate} "双击构件文件 *.crack.json 时用${PRODUCT}打开，并显示程序图标。卸载时一并移除。"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecPath} "把安装文件夹加入系统 PATH，以便在任意命令提示符中运行 crackcheck-cli.exe。卸载时一并移除。"
  !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "在桌面上建立${PRODUCT}的快捷方式。"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function un.onInit
  SetShellVarContext all
  StrCpy $RemoveSettings 0
  ${un.GetParameters} $R0
  ClearErrors
  ${un.GetOptions} $R0 "/REMOVESETTINGS" $R1
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

; The association, while it is still ours: a key another program has taken
; over since is left as it is.
Function un.RemoveAssociation
  ReadRegStr $0 HKLM "Software\Classes\${MEMBER_EXT}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKLM "Software\Classes\${MEMBER_EXT}" ""
    DeleteRegValue HKLM "Software\Classes\${MEMBER_EXT}" "Content Type"
    DeleteRegKey /ifempty HKLM "Software\Classes\${MEMBER_EXT}"
  ${EndIf}
  ReadRegStr $0 HKLM "Software\Classes\${PROGID}\shell\open\command" ""
  ${If} $0 == '"$INSTDIR\crackcheck.exe" "%1"'
    DeleteRegKey HKLM "Software\Classes\${PROGID}"
  ${EndIf}
  DeleteRegValue HKLM "Software\Classes\.json\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKLM "Software\Classes\.json\OpenWithProgids"
  DeleteRegKey /ifempty HKLM "Software\Classes\.json"
  ReadRegStr $0 HKLM "Software\Classes\Applications\crackcheck.exe\shell\open\command" ""
  ${If} $0 == '"$INSTDIR\crackcheck.exe" "%1"'
    DeleteRegKey HKLM "Software\Classes\Applications\crackcheck.exe"
  ${EndIf}
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
FunctionEnd

; The uninstaller's copy in %TEMP% (~nsu*.tmp, from which it runs) cannot
; delete itself while it runs: a console left behind deletes the copy and its
; folder once this process has ended. Only for that folder, and only its
; own file.
Function un.onUninstSuccess
  Call un.RemoveOwnCopy
FunctionEnd

Function un.RemoveOwnCopy
  ${GetFileName} "$EXEDIR" $0
  StrCpy $1 $0 4
  StrCpy $2 $0 "" -4
  ${GetParent} "$EXEDIR" $3
  GetFullPathName /SHORT $4 "$3"
  GetFullPathName /SHORT $5 "$TEMP"
  ${If} $1 == "~nsu"
  ${AndIf} $2 == ".tmp"
  ${AndIf} $4 == $5
    SetOutPath "$TEMP"
    ; ping waits the two seconds this process needs to end.
    Exec '"$SYSDIR\cmd.exe" /d /c ping -n 3 127.0.0.1 >nul & del /f /q "$EXEPATH" & rd "$EXEDIR"'
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Delete "${MENU_FOLDER}\${PRODUCT}.lnk"
  Delete "${MENU_FOLDER}\使用说明.lnk"
  Delete "${MENU_FOLDER}\命令行.lnk"
  RMDir "${MENU_FOLDER}"

  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "DesktopShortcut"
  ${If} $0 == 1
    Delete "$DESKTOP\${PRODUCT}.lnk"
  ${EndIf}
  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "PathAdded"
  ${If} $0 == 1
    Call un.RemoveFromPath
  ${EndIf}
  ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "Associated"
  ${If} $0 == 1
    Call un.RemoveAssociation
  ${EndIf}
  ReadRegStr $CreatedFolder HKLM "${UNINSTALL_KEY}" "CreatedFolder"

  Delete "$INSTDIR\crackcheck.exe"
  Delete "$INSTDIR\crackcheck-cli.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\guide.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\licenses\mingw-w64.txt"
  Delete "$INSTDIR\licenses\gcc-runtime.txt"
  Delete "$INSTDIR\licenses\harfbuzz.txt"
  Delete "$INSTDIR\licenses\fonts-arphic-uming.txt"
  Delete "$INSTDIR\licenses\fonts-liberation.txt"
  RMDir "$INSTDIR\licenses"
  Delete "$INSTDIR\fonts\uming.ttc"
  Delete "$INSTDIR\fonts\LiberationSerif-Regular.ttf"
  RMDir "$INSTDIR\fonts"
  Delete "$INSTDIR\uninstall.exe"
  ; Only when nothing else is left in the folder; then the folders above it
  ; that the installer created, each only when empty.
  RMDir "$INSTDIR"
  ; $CreatedFolder is $INSTDIR or one of the folders above it.
  StrLen $1 $CreatedFolder
  StrCpy $2 "$INSTDIR\" $1
  StrCpy $3 "$INSTDIR\" 1 $1
  ${IfNot} $2 == $CreatedFolder
  ${OrIfNot} $3 == "\"
    StrCpy $CreatedFolder ""
  ${EndIf}
  ${If} $CreatedFolder != ""
    StrCpy $0 "$INSTDIR"
    ${DoWhile} $0 != $CreatedFolder
      ${GetParent} $0 $1
      ${If} $1 == $0
      ${OrIf} $1 == ""
        ${Break}
      ${EndIf}
      StrCpy $0 $1
      RMDir "$0"
    ${Loop}
  ${EndIf}

  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  ; The window's settings belong to the user who ran it: asked, and kept
  ; unless the answer is yes (a silent uninstall keeps them unless
  ; /REMOVESETTINGS is given).
  ${If} $RemoveSettings != 1
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "是否同时删除${PRODUCT}保存的设置（所选规范、环境类别、保存文件夹和最近打开的文件）？$\r$\n$\r$\n选择“否”则保留这些设置，重新安装后仍可使用。" \
      /SD IDNO IDNO keep_settings
    StrCpy $RemoveSettings 1
  keep_settings:
  ${EndIf}
  ${If} $RemoveSettings == 1
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\crackcheck"
  ${EndIf}
SectionEnd
