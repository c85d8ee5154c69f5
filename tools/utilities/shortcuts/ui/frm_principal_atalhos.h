#pragma once

#include "framework/forms/ui/frm_basico.h"

#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace tools::shortcuts {

class TBDAtalhos;
class TfrmConfigurarBotao;
class TframeBarraAtalhosProdutos;

// shortcutcfg's window ("Configurar atalhos de produtos"): the bar of shortcut buttons as
// they look; a button opens its product's first shortcut in the editor, the add button a new
// one; after the editor the bar is rebuilt from the database.
class TfrmPrincipal : public framework::TfrmBasico {
    Q_OBJECT
public:
    explicit TfrmPrincipal(TBDAtalhos& bd, QWidget* parent = nullptr);

    QFrame* pnTop = nullptr;
    QLabel* lbDescTela = nullptr;
    TframeBarraAtalhosProdutos* frameBarraAtalhos = nullptr;
    QPushButton* btnAtalhoAdicionar = nullptr;
    QPushButton* btnFecharAplicativo = nullptr;

    // Shows the editor modally and gives its result (a test scripts it).
    std::function<int(TfrmConfigurarBotao&)> AbrirEditor;

    void btnAtalhoAdicionarClick();
    void btnFecharAplicativoClick();
    void EditarAtalho(int IdProduto);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Atualizar();

    TBDAtalhos& FBD;
    bool FMostrada = false;
};

}  // namespace tools::shortcuts
