/*
 * Shows the validation errors of a fiscal document in a modal dialog, with a short and a complete
 * text on two tabs. MostrarMensagem creates the dialog, registers it for Atual, stores the texts
 * through DefinirMensagem and blocks in exec. The stored values reach the widgets only in
 * showEvent, so DefinirMensagem has to run before the dialog is shown. The destructor clears the
 * registration.
 */
#include "framework/dfevalidacao/ui/frm_nfeletronica_validacao.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

namespace framework {

namespace {

// Not an owner: MostrarMensagem holds the dialog in a unique_ptr and this only points at it.
TfrmNFEletronicaValidacao* frmNFEletronicaValidacao = nullptr;

// A read-only memo that keeps long lines whole and scrolls both ways.
QPlainTextEdit* CriarMemo(QWidget* pagina, const QString& nome) {
    auto* memo = new QPlainTextEdit(pagina);
    memo->setObjectName(nome);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    return memo;
}

}  // namespace

TfrmNFEletronicaValidacao::TfrmNFEletronicaValidacao(QWidget* parent) : TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmNFEletronicaValidacao"));
    // The caption is the component name, so the base dialog shows the title instead.
    setWindowTitle(objectName());
    resize(650, 300);
    // Provisional title; showEvent replaces it once the kind of document is known.
    lbDescTela->setText(QString::fromUtf8("Validação da NF-e"));

    auto* corpo = new QVBoxLayout(pnCorpo);
    corpo->setContentsMargins(3, 3, 3, 3);
    cxPageControl1 = new QTabWidget(pnCorpo);
    cxPageControl1->setObjectName(QStringLiteral("cxPageControl1"));
    // Neither the tabs nor their bar take keyboard focus; a click still changes the page.
    cxPageControl1->setFocusPolicy(Qt::NoFocus);
    cxPageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    cxPageControl1->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { width: 150px; }"));
    corpo->addWidget(cxPageControl1);

    cxTabSheet1 = new QWidget(cxPageControl1);
    cxTabSheet1->setObjectName(QStringLiteral("cxTabSheet1"));
    memErroNormal = CriarMemo(cxTabSheet1, QStringLiteral("memErroNormal"));
    cxPageControl1->addTab(cxTabSheet1, QStringLiteral("Erro"));

    cxTabSheet2 = new QWidget(cxPageControl1);
    cxTabSheet2->setObjectName(QStringLiteral("cxTabSheet2"));
    memErroCompleto = CriarMemo(cxTabSheet2, QStringLiteral("memErroCompleto"));
    cxPageControl1->addTab(cxTabSheet2, QStringLiteral("Erro completo"));

    btConfirma->hide();
    cxPageControl1->setCurrentIndex(0);
}

TfrmNFEletronicaValidacao::~TfrmNFEletronicaValidacao() {
    // An instance built directly is not registered, and destroying it must leave the pointer to
    // another dialog alone.
    if (frmNFEletronicaValidacao == this) {
        frmNFEletronicaValidacao = nullptr;
    }
}

void TfrmNFEletronicaValidacao::DefinirMensagem(const QString& erro, const QString& erroCompleto,
                                                TMsgValidacaoDFeTipo tipo) {
    FErroValidacao = erro;
    FErroValidacaoCompleto = erroCompleto;
    FTipoMensagem = tipo;
}

void TfrmNFEletronicaValidacao::showEvent(QShowEvent* evento) {
    // The label is set before the base handler runs, so that the base already finds the title of
    // this kind; any kind but tpCTe gets the NF-e text.
    lbDescTela->setText(FTipoMensagem == TMsgValidacaoDFeTipo::tpCTe
                            ? QString::fromUtf8("Validação de CT-e")
                            : QString::fromUtf8("Validação de NF-e"));
    TfrmBasicaBranco::showEvent(evento);
    memErroNormal->setPlainText(FErroValidacao);
    memErroCompleto->setPlainText(FErroValidacaoCompleto);
    // The dialog opens on the page that holds the message: the complete one when the short
    // one is blank (an error raised before validation, such as a missing certificate).
    const bool soCompleto =
        FErroValidacao.trimmed().isEmpty() && !FErroValidacaoCompleto.trimmed().isEmpty();
    cxPageControl1->setCurrentIndex(soCompleto ? 1 : 0);
}

void TfrmNFEletronicaValidacao::MostrarMensagem(const QString& AErroValidacao,
                                                const QString& AErroValidacaoCompleto,
                                                TMsgValidacaoDFeTipo ATipoMsg) {
    // The destructor clears the current-dialog pointer, also when exec throws.
    const auto dialogo = std::make_unique<TfrmNFEletronicaValidacao>();
    frmNFEletronicaValidacao = dialogo.get();
    dialogo->DefinirMensagem(AErroValidacao, AErroValidacaoCompleto, ATipoMsg);
    dialogo->exec();
}

TfrmNFEletronicaValidacao* TfrmNFEletronicaValidacao::Atual() {
    return frmNFEletronicaValidacao;
}

}  // namespace framework
