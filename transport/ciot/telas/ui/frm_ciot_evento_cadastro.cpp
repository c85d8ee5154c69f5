/*
 * Asks for what a CIOT event needs, a reason or a final weight, and hands it back to the caller.
 * Confirmar builds the dialog, Preparar fits it to the action, and the editors are read after the
 * modal loop ends accepted. Both editors exist from construction and are merely shown or hidden,
 * so the constructor must run in full before Preparar.
 */
#include "transport/ciot/telas/ui/frm_ciot_evento_cadastro.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/teclas_formulario.h"
#include "transport/ciot/telas/core/lista_ciot.h"
#include "transport/ciot/telas/ui/editor_valor_ciot.h"

namespace transport {

namespace {

// Counted in QString units (UTF-16), so a character outside the basic plane takes two of the 500.
constexpr int kTamanhoMotivo = 500;

}  // namespace

TfrmCIOTEventoCadastro::TfrmCIOTEventoCadastro(QWidget* parent)
    : framework::TfrmBasicaSeletor(parent) {
    setObjectName(QStringLiteral("frmCIOTEventoCadastro"));
    setWindowTitle(QStringLiteral("Evento do CIOT"));
    // The reason goes to the operator as the user wrote it.
    SetTudoMaisculo(false);
    auto* l = qobject_cast<QVBoxLayout*>(pnCorpo->layout());
    if (!l) {
        l = new QVBoxLayout(pnCorpo);
        l->setContentsMargins(8, 8, 8, 8);
    }
    lbOrientacao = new QLabel(pnCorpo);
    lbOrientacao->setObjectName(QStringLiteral("lbOrientacao"));
    lbOrientacao->setWordWrap(true);
    l->addWidget(lbOrientacao);
    l->addWidget(new QLabel(QStringLiteral("MDF-es vinculados"), pnCorpo));
    edManifestos = new QPlainTextEdit(pnCorpo);
    edManifestos->setObjectName(QStringLiteral("edManifestos"));
    edManifestos->setReadOnly(true);
    // Without focus the list of manifests is skipped by Tab and by clicks, which leaves the
    // keyboard to the editors below.
    edManifestos->setFocusPolicy(Qt::NoFocus);
    edManifestos->setFixedHeight(70);
    l->addWidget(edManifestos);
    lbMotivo = new QLabel(QStringLiteral("Motivo do cancelamento *"), pnCorpo);
    l->addWidget(lbMotivo);
    edMotivo = new QPlainTextEdit(pnCorpo);
    edMotivo->setObjectName(QStringLiteral("edMotivo"));
    edMotivo->setTabChangesFocus(true);
    // Enter breaks the line inside the memo.
    edMotivo->setProperty(platform::ui::TFiltroTeclasFormulario::kPropriedadeEnterProprio, true);
    edMotivo->setFixedHeight(90);
    lbMotivo->setBuddy(edMotivo);
    l->addWidget(edMotivo);
    // setPlainText emits textChanged again from inside this handler. With 520 characters the first
    // call cuts to 500, and the nested one finds 500 and returns at the size test, which ends the
    // recursion.
    connect(edMotivo, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = edMotivo->toPlainText();
        if (texto.size() <= kTamanhoMotivo)
            return;
        // At most 500 characters, as the column holds: what goes past it is not taken.
        edMotivo->setPlainText(texto.left(kTamanhoMotivo));
        // setPlainText leaves the cursor at the start; without this, further typing would go in
        // front of the text.
        edMotivo->moveCursor(QTextCursor::End);
    });
    lbPeso = new QLabel(QStringLiteral("Peso final da carga (kg) *"), pnCorpo);
    l->addWidget(lbPeso);
    edPeso = new TEditorValorCIOT(QStringLiteral(",0.00"), pnCorpo);
    edPeso->setObjectName(QStringLiteral("edPeso"));
    edPeso->setDecimals(2);
    lbPeso->setBuddy(edPeso);
    l->addWidget(edPeso);
    l->addStretch(1);
    btCancela->setText(QStringLiteral("Voltar"));
    resize(480, 380);
}

TfrmCIOTEventoCadastro::~TfrmCIOTEventoCadastro() = default;

void TfrmCIOTEventoCadastro::Preparar(TAcaoEnvioCIOT Acao, const QString& CIOT, bool ExigePeso,
                                      const QList<TManifestoVinculadoCIOT>& Vinculos) {
    const TTextosEventoCIOT t = TextosEventoCIOT(Acao, CIOT, ExigePeso);
    lbDescTela->setText(t.Titulo);
    lbOrientacao->setText(t.Orientacao);
    btConfirma->setText(t.Botao);
    edManifestos->setPlainText(TextoManifestosVinculadosCIOT(Vinculos));
    lbMotivo->setVisible(t.Motivo);
    edMotivo->setVisible(t.Motivo);
    lbPeso->setVisible(t.Peso);
    edPeso->setVisible(t.Peso);
    // Both inputs are emptied whatever the action, so a hidden one comes back as an empty reason
    // or a zero weight.
    edMotivo->clear();
    edPeso->setValue(0);
}

bool TfrmCIOTEventoCadastro::Confirmar(QWidget* AOwner, TAcaoEnvioCIOT Acao, const QString& CIOT,
                                       bool ExigePeso,
                                       const QList<TManifestoVinculadoCIOT>& Vinculos,
                                       QString& Motivo, platform::base::Currency& Peso) {
    // Cleared before the dialog runs, so that "Voltar" cannot leave the caller's earlier values in
    // place.
    Motivo.clear();
    Peso = platform::base::Currency();
    // The pointer owns the dialog although it also has a Qt parent; it must outlive exec because
    // its editors are read afterwards.
    auto dialogo = std::make_unique<TfrmCIOTEventoCadastro>(AOwner);
    dialogo->Preparar(Acao, CIOT, ExigePeso, Vinculos);
    if (dialogo->exec() != QDialog::Accepted)
        return false;
    Motivo = dialogo->edMotivo->toPlainText();
    Peso = platform::base::Currency::FromDoubleBankers(dialogo->edPeso->value());
    return true;
}

}  // namespace transport
