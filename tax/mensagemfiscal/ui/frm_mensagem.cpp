/*
 * Builds the two tabs of the fiscal message register on top of the generic identification forms.
 * The list tab hands its base the table configuration, the validator and a factory for the
 * register tab. The register tab shows a memo in place of the inherited description line, so
 * loading and reading a record both go through that memo.
 */
#include "tax/mensagemfiscal/ui/frm_mensagem.h"

#include "tax/mensagemfiscal/core/mensagem_fiscal.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace tax {

TfrmMensagemCadastroAba::TfrmMensagemCadastroAba(QWidget* parent)
    : framework::TfrmIdentificacaoCadastroAba(parent, kLimiteMensagemFiscal, 0) {
    setObjectName(QStringLiteral("frmMensagemCadastroAba"));
    SetTudoMaisculo(false);
    edMensagem = new QPlainTextEdit(tbsDados);
    edMensagem->setObjectName(QStringLiteral("edMensagem"));
    edMensagem->setTabChangesFocus(true);
    edMensagem->setFixedSize(530, 100);
    // The inherited description row is only hidden, since the base class still owns and fills that
    // field.
    if (auto* campos = qobject_cast<QFormLayout*>(tbsDados->layout())) {
        campos->setRowVisible(edDescricao, false);
        campos->addRow(QStringLiteral("Mensagem *"), edMensagem);
    }
    // The memo takes no more than the column holds.
    connect(edMensagem, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = edMensagem->toPlainText();
        if (texto.size() <= kLimiteMensagemFiscal)
            return;
        // setPlainText would emit textChanged again and re-enter this handler.
        const QSignalBlocker bloqueio(edMensagem);
        // Pasting 350 characters keeps the first 300. Typing in the middle of a full memo
        // therefore drops the last character, not the new one.
        edMensagem->setPlainText(texto.left(kLimiteMensagemFiscal));
        // setPlainText leaves the cursor at the start, so typing would otherwise go on there.
        edMensagem->moveCursor(QTextCursor::End);
    });
}

void TfrmMensagemCadastroAba::AbrirRegistro(const framework::TIdentificacaoCadastro& Registro) {
    framework::TfrmIdentificacaoCadastroAba::AbrirRegistro(Registro);
    // This fires textChanged too, so a longer stored text is cut to the limit on loading.
    edMensagem->setPlainText(Registro.Descricao);
}

// The text has to come from the memo: edits never reach the hidden edDescricao.
framework::TIdentificacaoCadastro TfrmMensagemCadastroAba::Ler() const {
    return {edCodigo->text().trimmed(), edMensagem->toPlainText()};
}

TfrmMensagemManutencaoAba::TfrmMensagemManutencaoAba(QWidget* parent)
    : framework::TfrmIdentificacaoManutencaoAba(
          parent, {kMenuMensagemNF, ConfiguracaoMensagensFiscais(), ValidarMensagemFiscal, false,
                   [](QWidget* dono) -> framework::TfrmIdentificacaoCadastroAba* {
                       return new TfrmMensagemCadastroAba(dono);
                   }}) {
    setObjectName(QStringLiteral("frmMensagemManutencaoAba"));
}

void TfrmMensagemManutencaoAba::Abrir(framework::TPermissoesCadastroSimples Permissoes,
                                      bool PodeExportar) {
    framework::TfrmIdentificacaoManutencaoAba::Abrir(Permissoes, PodeExportar);
    // This list configures no search.
    ConfigurarBusca(QString(), {});
}

TfrmMensagemManutencaoAba* TfrmMensagemManutencaoAba::AbrirPeloMenu(QWidget* AOwner) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmMensagemManutencaoAba>(
        AOwner, kMenuMensagemNF);
}

}  // namespace tax
