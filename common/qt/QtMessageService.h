#pragma once

#include "common/MessageBox.h"

class QMessageBox;

// Message boxes shown with QMessageBox. A Yes/No box has no way out but its two buttons:
// Escape and the window's close answer No.
class QtMessageService : public MessageService {
public:
    std::int16_t Show(const std::string& text, int code, const std::string& title) override;

    // Builds the box of `code` without showing it.
    static void Configure(QMessageBox& box, const std::string& text, int code,
                          const std::string& title);
};
