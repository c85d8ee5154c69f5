/*
 * Builds three small dialog tabs: the choice of the DANFE's format, the result of a send split by
 * outcome, and the choice of how a note's billing is printed. Each constructor fills the base
 * tab's tbsDados and relabels the confirm button it inherits. The result and billing tabs are then
 * filled through their Definir methods. The format and billing choices are read back from the
 * radio buttons, and the format dialog can also run on its own, modally, through a static method.
 */
#include "invoicing/telas/ui/frm_nfeletronica_abas.h"

#include "dfe/nfe/danfe/core/danfe_rl.h"
#include "framework/messages/core/tipos_mensagem.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

TfrmNFeTipoImpressaoDFe::TfrmNFeTipoImpressaoDFe(QWidget* parent, const QString& Orientacao)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNFeTipoImpressaoDFe"));
    DefinirTitulo(QString::fromUtf8("Tipo de impressão da NF-e"), false);
    auto* v = new QVBoxLayout(tbsDados);
    v->addWidget(new QLabel(QStringLiteral("Escolha o formato do DANFE"), tbsDados));
    auto* grupo = new QButtonGroup(this);
    const auto opcao = [&](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, tbsDados);
        r->setObjectName(QString::fromLatin1(nome));
        grupo->addButton(r);
        v->addWidget(r);
        return r;
    };
    rbRetrato = opcao("rbRetrato", QStringLiteral("Retrato"));
    rbPaisagem = opcao("rbPaisagem", QStringLiteral("Paisagem"));
    rbSimplificado = opcao("rbSimplificado", QStringLiteral("Simplificado"));
    rbEtiqueta = opcao("rbEtiqueta", QStringLiteral("Etiqueta"));
    v->addStretch(1);
    // The setting compared exactly: any other value checks no choice.
    grupo->setExclusive(false);
    // "P" checks only Paisagem, while "p", " P" or an empty setting leaves all four clear.
    rbRetrato->setChecked(Orientacao == QLatin1String("R"));
    rbPaisagem->setChecked(Orientacao == QLatin1String("P"));
    // Exclusivity comes back once the proposal is set, so from here on a click on one format
    // clears the others.
    grupo->setExclusive(true);
    btConfirma->setText(QStringLiteral("Confirmar"));
    btConfirma->setToolTip(QStringLiteral("Confirmar formato (F12)"));
}

// Etiqueta is written in both cases, so a flag left from an earlier print is cleared. The label
// and an empty choice both fall through to portrait as the DANFE type.
void TfrmNFeTipoImpressaoDFe::AplicarFormato(dfe::nfe::TFxNFeDANFeRL& DANFE) const {
    DANFE.Etiqueta = rbEtiqueta->isChecked();
    DANFE.SetTipoDANFE(rbSimplificado->isChecked() ? dfe::TFxTipoImpressao::tiSimplificado
                       : rbPaisagem->isChecked()   ? dfe::TFxTipoImpressao::tiPaisagem
                                                   : dfe::TFxTipoImpressao::tiRetrato);
}

// The lambdas capture the local dialog by reference, which holds because exec() returns before it
// goes out of scope. The code given to FecharCom is what exec() returns. On a cancel the exception
// leaves DANFE untouched, so the caller must not go on to print.
void TfrmNFeTipoImpressaoDFe::EscolherFormatoImpressaoNFe(dfe::nfe::TFxNFeDANFeRL& DANFE,
                                                          const QString& Orientacao) {
    TfrmNFeTipoImpressaoDFe dialogo(nullptr, Orientacao);
    // The base window closes only through FecharCom: accept() would leave it open and
    // reject() clicks "Cancelar" again.
    dialogo.ConfigurarAcoes(
        [&] {
            // The choice is copied before the close and only on this path.
            dialogo.AplicarFormato(DANFE);
            dialogo.FecharCom(QDialog::Accepted);
        },
        [&] { dialogo.FecharCom(QDialog::Rejected); });
    if (dialogo.exec() != QDialog::Accepted)
        throw framework::EInvalidOpException(QString::fromUtf8("Cancelado pelo usuário!"));
}

TfrmNFEletronicaConfirmacaoEnvio::TfrmNFEletronicaConfirmacaoEnvio(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNFEletronicaConfirmacaoEnvio"));
    DefinirTitulo(QStringLiteral("Resultado do envio de NF-e"), false);
    auto* v = new QVBoxLayout(tbsDados);
    auto* texto = new QLabel(QString::fromUtf8("Lote de notas fiscais enviado com sucesso, segue "
                                               "abaixo a situação das notas fiscais enviadas"),
                             tbsDados);
    texto->setWordWrap(true);
    v->addWidget(texto);
    pgResultado = new QTabWidget(tbsDados);
    pgResultado->setObjectName(QStringLiteral("pgResultado"));
    // Adds one read-only page without line wrap, so each line of the result stays on one line.
    const auto pagina = [this](const char* nome, const QString& titulo) {
        auto* m = new QPlainTextEdit(pgResultado);
        m->setObjectName(QString::fromLatin1(nome));
        m->setReadOnly(true);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setMinimumSize(560, 200);
        pgResultado->addTab(m, titulo);
        return m;
    };
    // The order of these three calls fixes the tab indexes 0, 1 and 2, which DefinirResultado
    // relies on.
    memAutorizadas = pagina("memAutorizadas", QStringLiteral("Autorizadas"));
    memNaoAutorizadas = pagina("memNaoAutorizadas", QString::fromUtf8("Não Autorizadas"));
    memDenegadas = pagina("memDenegadas", QStringLiteral("Denegadas"));
    v->addWidget(pgResultado, 1);
    btConfirma->setText(QStringLiteral("Fechar"));
    btConfirma->setToolTip(QStringLiteral("Fechar resultado (F12 ou Esc)"));
    // The window only reports what has already happened, so there is nothing to cancel;
    // FormKeyDown sends Esc to the confirm action instead.
    btCancela->hide();
}

// Fills the pages, hides those whose trimmed text is empty and opens the first one with text. With
// a blank first text and "12" as the second, tab 0 is hidden, primeira becomes 1 and the refused
// notes are shown. With three blank texts all tabs are hidden and the current index is not
// changed.
void TfrmNFEletronicaConfirmacaoEnvio::DefinirResultado(const QString& Autorizadas,
                                                        const QString& NaoAutorizadas,
                                                        const QString& Denegadas) {
    // Same order as the tabs were added, since i indexes the boxes, the texts and the tabs alike.
    const QPlainTextEdit* caixas[] = {memAutorizadas, memNaoAutorizadas, memDenegadas};
    const QString textos[] = {Autorizadas.trimmed(), NaoAutorizadas.trimmed(), Denegadas.trimmed()};
    int primeira = -1;
    for (int i = 0; i < 3; ++i) {
        const_cast<QPlainTextEdit*>(caixas[i])->setPlainText(textos[i]);
        pgResultado->setTabVisible(i, !textos[i].isEmpty());
        if (primeira < 0 && !textos[i].isEmpty())
            primeira = i;
    }
    if (primeira >= 0)
        pgResultado->setCurrentIndex(primeira);
}

bool TfrmNFEletronicaConfirmacaoEnvio::FormKeyDown(QKeyEvent& tecla) {
    // Esc closes through the confirm action, as F12 does.
    if (tecla.key() == Qt::Key_Escape) {
        // The replacement event keeps the modifiers and goes straight to the base class, whose
        // result is returned as if F12 had been pressed.
        QKeyEvent f12(QEvent::KeyPress, Qt::Key_F12, tecla.modifiers());
        return framework::TfrmBasicaCadastroAba::FormKeyDown(f12);
    }
    return framework::TfrmBasicaCadastroAba::FormKeyDown(tecla);
}

TfrmNFSaidaImprimirCarneDuplicata::TfrmNFSaidaImprimirCarneDuplicata(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNFSaidaImprimirCarneDuplicata"));
    DefinirTitulo(QStringLiteral("Imprimir faturamento"), false);
    auto* v = new QVBoxLayout(tbsDados);
    auto* grupo = new QGroupBox(QStringLiteral("Nota fiscal"), tbsDados);
    auto* g = new QGridLayout(grupo);
    edNumero = new QLineEdit(grupo);
    edNumero->setObjectName(QStringLiteral("edNumero"));
    edNumero->setReadOnly(true);
    edSerie = new QLineEdit(grupo);
    edSerie->setObjectName(QStringLiteral("edSerie"));
    edSerie->setReadOnly(true);
    g->addWidget(new QLabel(QString::fromUtf8("Número :"), grupo), 0, 0);
    g->addWidget(edNumero, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Série :"), grupo), 0, 2);
    g->addWidget(edSerie, 0, 3);
    v->addWidget(grupo);
    auto* tipo = new QGroupBox(QString::fromUtf8("Tipo de impressão"), tbsDados);
    auto* h = new QHBoxLayout(tipo);
    rbDuplicata = new QRadioButton(QStringLiteral("Duplicata"), tipo);
    rbDuplicata->setObjectName(QStringLiteral("rbDuplicata"));
    rbCarne = new QRadioButton(QString::fromUtf8("Carnê"), tipo);
    rbCarne->setObjectName(QStringLiteral("rbCarne"));
    h->addWidget(rbDuplicata);
    h->addWidget(rbCarne);
    v->addWidget(tipo);
    btVisualizar = new QPushButton(QStringLiteral("Visualizar"), tbsDados);
    btVisualizar->setObjectName(QStringLiteral("btVisualizar"));
    btVisualizar->setToolTip(QStringLiteral("Visualizar faturamento"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
    // trigger the preview.
    btVisualizar->setAutoDefault(false);
    v->addWidget(btVisualizar, 0, Qt::AlignLeft);
    v->addStretch(1);
    btConfirma->setText(QStringLiteral("Imprimir"));
    btConfirma->setToolTip(QStringLiteral("Imprimir (F12)"));
    rbDuplicata->setChecked(true);
}

// The fields show padded text, so 42 becomes "000000042" and series 1 becomes "001"; longer
// numbers are not cut. The plain integers are kept for IDNFSaida() and Serie(). Each call goes
// back to "Duplicata", so the choice made for one note does not carry over to the next.
void TfrmNFSaidaImprimirCarneDuplicata::DefinirNota(int Numero, int Serie) {
    FNumero = Numero;
    FSerie = Serie;
    edNumero->setText(QStringLiteral("%1").arg(Numero, 9, 10, QLatin1Char('0')));
    edSerie->setText(QStringLiteral("%1").arg(Serie, 3, 10, QLatin1Char('0')));
    rbDuplicata->setChecked(true);
}

bool TfrmNFSaidaImprimirCarneDuplicata::Duplicata() const {
    // Asks for the absence of "Carnê", so duplicates are the result whenever that button is not
    // checked.
    return !rbCarne->isChecked();
}

}  // namespace invoicing
