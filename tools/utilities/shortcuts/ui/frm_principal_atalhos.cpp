/*
 * Shows the shortcut bar and opens the editor for a new or an existing shortcut. The constructor
 * only builds the window; the database is handed to the bar and first read when the window is
 * shown. Both editing paths then run alike: make an editor over a row, run it through AbrirEditor,
 * report any exception and call Atualizar so the bar matches the database again.
 */
#include "tools/utilities/shortcuts/ui/frm_principal_atalhos.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/erro.h"
#include "tools/utilities/shortcuts/store/bd_atalhos.h"
#include "tools/utilities/shortcuts/ui/cabecalho_atalhos.h"
#include "tools/utilities/shortcuts/ui/fra_barra_atalhos.h"
#include "tools/utilities/shortcuts/ui/frm_configurar_botao.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools::shortcuts {

namespace {

QString TextoErro(const std::exception& e) {
    // EErro carries its own message as a QString; other exceptions offer only what(), read here as
    // UTF-8.
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace

TfrmPrincipal::TfrmPrincipal(TBDAtalhos& bd, QWidget* parent) : TfrmBasico(parent), FBD(bd) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Configurar atalhos de produtos"));
    SetTudoMaisculo(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnTop = new QFrame(this);
    pnTop->setObjectName(QStringLiteral("pnTop"));
    auto* topo = new QHBoxLayout(pnTop);
    lbDescTela = new QLabel(pnTop);
    lbDescTela->setObjectName(QStringLiteral("lbDescTela"));
    QFont fonte = lbDescTela->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    lbDescTela->setFont(fonte);
    topo->addWidget(lbDescTela);
    PintarCabecalho(pnTop, lbDescTela);
    layout->addWidget(pnTop);

    frameBarraAtalhos = new TframeBarraAtalhosProdutos(this);
    // Stretch 1 gives the bar the spare height, and the header and footer keep theirs.
    layout->addWidget(frameBarraAtalhos, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(6, 6, 6, 6);
    btnAtalhoAdicionar = new QPushButton(QStringLiteral("Adicionar atalho"), this);
    btnAtalhoAdicionar->setObjectName(QStringLiteral("btnAtalhoAdicionar"));
    btnAtalhoAdicionar->setAutoDefault(false);
    btnFecharAplicativo = new QPushButton(QStringLiteral("Cancelar"), this);
    btnFecharAplicativo->setObjectName(QStringLiteral("btnFecharAplicativo"));
    btnFecharAplicativo->setAutoDefault(false);
    rodape->addWidget(btnAtalhoAdicionar);
    rodape->addStretch();
    rodape->addWidget(btnFecharAplicativo);
    layout->addLayout(rodape);
    DefinirBotaoCancelar(btnFecharAplicativo);

    connect(btnAtalhoAdicionar, &QPushButton::clicked, this,
            &TfrmPrincipal::btnAtalhoAdicionarClick);
    connect(btnFecharAplicativo, &QPushButton::clicked, this,
            &TfrmPrincipal::btnFecharAplicativoClick);
    AbrirEditor = [](TfrmConfigurarBotao& editor) { return editor.exec(); };
}

// Qt sends a show event each time the window appears, so FMostrada limits the setup to the first.
// The bar needs its database before Atualizar reads through it.
void TfrmPrincipal::showEvent(QShowEvent* evento) {
    TfrmBasico::showEvent(evento);
    if (FMostrada) {
        return;
    }
    FMostrada = true;
    frameBarraAtalhos->SetBD(&FBD);
    frameBarraAtalhos->SetOnClickButton([this](int produto) { EditarAtalho(produto); });
    Atualizar();
}

// Catches here because its callers run inside Qt event handling, where an exception must not
// escape.
void TfrmPrincipal::Atualizar() {
    try {
        frameBarraAtalhos->Atualizar();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(TextoErro(e));
    }
}

void TfrmPrincipal::btnAtalhoAdicionarClick() {
    try {
        // The editor keeps its own copy of the row, so a temporary will do. It is built inside the
        // try because its constructor already asks the database for the products.
        TfrmConfigurarBotao editor(FBD, TAtalho(), this);
        AbrirEditor(editor);
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(TextoErro(e));
    }
    // Runs whatever the editor returned, and after an error too, so the result of AbrirEditor is
    // not needed.
    Atualizar();
}

void TfrmPrincipal::EditarAtalho(int IdProduto) {
    try {
        // Takes a product code, not a shortcut number, and reads the row afresh. If the product no
        // longer has a shortcut, no editor opens, but the bar is still rebuilt and drops the stale
        // button.
        const std::optional<TAtalho> atalho = FBD.PrimeiroAtalhoDoProduto(IdProduto);
        if (atalho) {
            TfrmConfigurarBotao editor(FBD, *atalho, this);
            AbrirEditor(editor);
        }
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(TextoErro(e));
    }
    Atualizar();
}

// Nothing is left to save on closing, since each editor stores or deletes its own row; the window
// therefore ends with Rejected.
void TfrmPrincipal::btnFecharAplicativoClick() {
    FFecharOK = true;
    FecharCom(QDialog::Rejected);
}

}  // namespace tools::shortcuts
