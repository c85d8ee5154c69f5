#pragma once

#include <QLineEdit>

class QAction;

namespace framework {

// The password field: at most 6 characters shown as "●", typed as they are (no upper
// case), with a button that shows the characters while it is down.
class TCampoSenha : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kTamanhoMaximo = 6;
    explicit TCampoSenha(QWidget* parent = nullptr);

    QAction* acMostrarSenha = nullptr;
    bool SenhaVisivel() const { return echoMode() == QLineEdit::Normal; }
    void MostrarSenha(bool mostrar);
};

}  // namespace framework
