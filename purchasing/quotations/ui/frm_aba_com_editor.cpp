/*
 * Implements a tab that swaps its own data part for an embedded editor tab, plus builders for
 * fields the quotation tabs share. A derived tab calls MontarPartes first, since it creates the
 * two widgets that the swap hides and shows. MostrarEditor and FecharEditor then change sides, and
 * FEditor tells which side is active.
 */
#include "purchasing/quotations/ui/frm_aba_com_editor.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/db/errors.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace purchasing {

TfrmAbaComEditor::TfrmAbaComEditor(QWidget* parent, const QString& Nome, const QString& Titulo)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(Nome);
    setWindowTitle(Titulo);
}

QVBoxLayout* TfrmAbaComEditor::MontarPartes(QWidget*& Painel, const QString& NomePainel) {
    auto* raiz = new QVBoxLayout(tbsDados);
    FDados = new QWidget(tbsDados);
    auto* corpo = new QVBoxLayout(FDados);
    corpo->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FDados, 1);
    FPainel = new QWidget(tbsDados);
    FPainel->setObjectName(NomePainel);
    auto* le = new QVBoxLayout(FPainel);
    le->setContentsMargins(0, 0, 0, 0);
    FPainel->hide();
    // Both parts have stretch 1 but only one is visible at a time, so whichever shows fills the
    // tab.
    raiz->addWidget(FPainel, 1);
    Painel = FPainel;
    return corpo;
}

void TfrmAbaComEditor::MostrarEditor(framework::TfrmBasicaCadastroAba* Editor,
                                     std::function<void()> Confirmar,
                                     std::function<void()> Fechar) {
    Editor->ConfigurarAcoes(std::move(Confirmar), std::move(Fechar));
    FEditor = Editor;
    FDados->hide();
    pnBotton->hide();
    FPainel->layout()->addWidget(Editor);
    FPainel->show();
    Editor->show();
    Editor->FocarCampos();
}

bool TfrmAbaComEditor::FecharEditor() {
    if (!FEditor)
        return false;
    framework::TfrmBasicaCadastroAba* editor = FEditor;
    // Cleared first, so EditorAtivo answers with this tab from here on.
    FEditor = nullptr;
    editor->hide();
    // Closing can be called from the editor's own Save or Cancel handler; deleting it directly
    // would destroy the object whose code is still running.
    editor->deleteLater();
    FPainel->hide();
    FDados->show();
    pnBotton->show();
    FocarCampos();
    return true;
}

framework::TfrmBasicaCadastroAba* TfrmAbaComEditor::EditorAtivo() {
    if (FEditor)
        return FEditor;
    return this;
}

void TfrmAbaComEditor::Executar(const std::function<void()>& Comando) {
    try {
        Comando();
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmAbaComEditor::ErroGravacao(const QString& Mensagem) {
    MarcarIndeterminado(Mensagem);
    framework::TMensagemControl::ShowErro(Mensagem);
}

int Campo(const platform::db::MemoryTable& Tabela, const char* Nome) {
    return Tabela.FieldIndex(QLatin1String(Nome));
}

void AbrirRegistroCodigo(platform::db::MemoryTable& Tabela, const QString& Campo) {
    platform::db::MemoryField codigo;
    codigo.name = Campo;
    codigo.type = platform::db::FieldType::Integer;
    Tabela.AddField(codigo);
    Tabela.Open();
    // The single null row gives later SetValue calls a record to write to.
    Tabela.Append({QVariant()});
}

QLineEdit* CampoTexto(QWidget* Pai, const char* Nome, int Maximo) {
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Maximo);
    return e;
}

QPlainTextEdit* CampoObservacao(QWidget* Pai, int Maximo) {
    auto* e = new QPlainTextEdit(Pai);
    e->setObjectName(QStringLiteral("OBSERVACAO"));
    e->setFixedHeight(54);
    // The memo has no length limit of its own. With Maximo 300, a paste reaching 305 is cut to
    // 300; setPlainText fires this signal again, and that pass finds 300 and stops. The cut puts
    // the cursor at the start, hence the move to the end.
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e, Maximo] {
        const QString t = e->toPlainText();
        if (t.size() > Maximo) {
            e->setPlainText(t.left(Maximo));
            e->moveCursor(QTextCursor::End);
        }
    });
    return e;
}

QPushButton* BotaoLinha(QWidget* Pai, QHBoxLayout* Linha, const char* Nome, const char* Texto) {
    auto* b = new QPushButton(QString::fromUtf8(Texto), Pai);
    b->setObjectName(QLatin1String(Nome));
    Linha->addWidget(b);
    return b;
}

}  // namespace purchasing
