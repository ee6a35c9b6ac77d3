/*
 * Keeps the access code and feeds keys into the typed text, returning true only on the key that
 * completes it.
 */
#include "access_code.h"

const std::string& accessCode() {
    static const std::string code = "QUILLSANDBOXWREN";
    return code;
}

bool feedAccessCode(std::string& typed, int keyCode, const std::string& code) {
    if (code.empty() || typed == code) return false;
    // The key is taken as the character whose code is the key code.
    char key = (keyCode >= 0 && keyCode < 256) ? static_cast<char>(keyCode) : '\0';
    if (typed.empty()) {
        if (key == code[0]) typed = std::string(1, key);
    } else {
        bool laterInCode = false, followsLast = false;
        for (std::size_t i = 1; i < code.size(); ++i) {
            if (code[i] != key) continue;
            laterInCode = true;
            if (code[i - 1] == typed.back()) followsLast = true;
        }
        // A key not found past the first letter leaves typed untouched; found later, it extends
        // typed when its neighbour before matches typed's last letter, else empties it.
        if (laterInCode) {
            if (followsLast)
                typed += key;
            else
                typed.clear();
        }
    }
    return key == code.back() && typed == code;
}
