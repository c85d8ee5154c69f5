/*
 * Provides the frame of the manifest's list tabs: a list with its buttons, whose place an editor
 * takes while it is open, plus helpers for plain grids and small lists of numbers. LigarLista
 * stores the table and the grid, so it has to run before the methods that refresh the buttons,
 * show the rows or remove one. MostrarEditor and FecharEditor swap the list and the editor.
 * CriarListaNumerosMDFe needs no such tab and works on the caller's table.
 */
#include "transport/mdfe/manifesto/ui/frm_mdfe_lista_editor.h"

#include "platform/ui/grade_dados.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace transport {

TfrmMDFeListaComEditor::TfrmMDFeListaComEditor(QWidget* parent, const QString& Nome,
                                               const QString& Titulo, const QString& Retorno,
                                               const QString& DicaRetorno)
    : framework::TfrmBasicaCadastroAba(parent) {
    // AdicionarBotoes and Seletor append their rows to this column, so the order of the calls is
    // the order on screen.
    FCorpo = ColunaDaAba(*this, Nome, Titulo);
    // The list has no save of its own: the confirm button is hidden and gets an empty action
    // below, and the cancel button becomes the way back.
    btConfirma->hide();
    btCancela->setText(Retorno);
    btCancela->setToolTip(DicaRetorno);
    // The editor's place: beside the list's body, shown alone while an editor is open.
    FPainel = PainelEditor(this, QStringLiteral("pnEditor"));
    // The panel joins the tab's own layout, next to the three panels MostrarEditor hides, so it
    // can fill the space they leave.
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout()))
        raiz->addWidget(FPainel, 1);
    ConfigurarAcoes({}, [this] { close(); });
}

void TfrmMDFeListaComEditor::AdicionarBotoes() {
    auto* linha = new QHBoxLayout;
    btIncluir = new QPushButton(QStringLiteral("Incluir"), tbsDados);
    btIncluir->setObjectName(QStringLiteral("btIncluir"));
    btAlterar = new QPushButton(QStringLiteral("Alterar"), tbsDados);
    btAlterar->setObjectName(QStringLiteral("btAlterar"));
    btExcluir = new QPushButton(QStringLiteral("Excluir"), tbsDados);
    btExcluir->setObjectName(QStringLiteral("btExcluir"));
    linha->addWidget(btIncluir);
    linha->addWidget(btAlterar);
    linha->addWidget(btExcluir);
    linha->addStretch(1);
    FCorpo->addLayout(linha);
}

void TfrmMDFeListaComEditor::MostrarEditor(framework::TfrmBasicaCadastroAba* Editor,
                                           std::function<void()> Gravar,
                                           std::function<void()> Depois) {
    // FecharEditor disposes of the editor, so closing must not delete it as well.
    Editor->setAttribute(Qt::WA_DeleteOnClose, false);
    // Drops the window flags, so the editor is embedded in the panel instead of opening as a
    // window.
    Editor->setWindowFlags(Qt::Widget);
    Editor->ConfigurarAcoes(
        [this, Gravar = std::move(Gravar), Depois = std::move(Depois)] {
            // The order matters. If Gravar throws, the editor stays open with what was typed and
            // Depois does not run. On success the list is back on screen before Depois is called.
            Gravar();
            FecharEditor();
            Depois();
        },
        [this] { FecharEditor(); });
    FEditor = Editor;
    pnTop->hide();
    pnCorpo->hide();
    pnBotton->hide();
    FPainel->layout()->addWidget(Editor);
    FPainel->show();
    Editor->show();
    // Comes after show, since a hidden widget cannot hold the focus.
    Editor->FocarCampos();
}

void TfrmMDFeListaComEditor::FecharEditor() {
    // With no editor open there is nothing to undo, so a second call has no effect.
    if (!FEditor)
        return;
    framework::TfrmBasicaCadastroAba* editor = FEditor;
    // Cleared before the panels change, so EditorAtivo already answers with the list tab.
    FEditor = nullptr;
    editor->hide();
    // This usually runs inside the editor's own action, which may still have to call Depois.
    // Deleting at once would destroy the object whose handler is running, so the deletion waits
    // for the event loop.
    editor->deleteLater();
    FPainel->hide();
    pnTop->show();
    pnCorpo->show();
    pnBotton->show();
    FocarCampos();
}

void TfrmMDFeListaComEditor::LigarLista(platform::db::MemoryTable& Linhas,
                                        platform::ui::TGradeDados* Grade,
                                        std::function<void()> Incluir,
                                        std::function<void()> Alterar,
                                        std::function<void()> Excluir) {
    // Only the addresses are kept, so the table and the grid must live as long as this tab uses
    // them.
    FLinhas = &Linhas;
    FGrade = Grade;
    AdicionarBotoes();
    connect(btIncluir, &QPushButton::clicked, this,
            [this, Incluir = std::move(Incluir)] { Executar(Incluir); });
    connect(btAlterar, &QPushButton::clicked, this,
            [this, Alterar = std::move(Alterar)] { Executar(Alterar); });
    connect(btExcluir, &QPushButton::clicked, this,
            [this, Excluir = std::move(Excluir)] { Executar(Excluir); });
    connect(Grade, &platform::ui::TGradeDados::registroFocado, this,
            [this](int, int) { AtualizarBotoes(); });
    // Sets the first state of the buttons, before the grid has reported a focus change. It reads
    // FLinhas, which is why the pointer is stored first.
    AtualizarBotoes();
}

void TfrmMDFeListaComEditor::AtualizarBotoes() {
    // Changing and removing need a current row, and RecNo is negative without one. Incluir is left
    // alone, so it also works on an empty list.
    const bool atual = FLinhas->Active() && FLinhas->RecNo() >= 0;
    btAlterar->setEnabled(atual);
    btExcluir->setEnabled(atual);
}

void TfrmMDFeListaComEditor::ExibirLinhas() {
    // The first row is made current before the grid reloads, and the buttons are set last, from
    // the final position.
    FLinhas->First();
    FGrade->Recarregar();
    AtualizarBotoes();
}

QComboBox* TfrmMDFeListaComEditor::Seletor(const QString& Nome, int Largura,
                                           const QString& Rotulo) {
    auto* linha = new QHBoxLayout;
    auto* combo = new QComboBox(tbsDados);
    combo->setObjectName(Nome);
    combo->setMinimumWidth(Largura);
    CampoRotulado(linha, Rotulo, combo, 1);
    linha->addStretch(1);
    FCorpo->addLayout(linha);
    return combo;
}

void TManifestoDaAbaMDFe::DefinirManifesto(int Numero, int Serie, const QString& Definicao,
                                           TTipoDocumentoMDFe Tipo) {
    FNumero = Numero;
    FSerie = Serie;
    FTipo = Tipo;
    FDefinicao = Definicao;
}

void TfrmMDFeListaComEditor::ExcluirERecarregar(const std::function<void()>& Excluir,
                                                const std::function<void()>& Recarregar) {
    // Without a current row neither callback runs, so the list is not even reloaded.
    if (FLinhas->RecNo() < 0)
        return;
    try {
        Excluir();
    } catch (...) {
        // A failed removal reloads too, so the user sees the rows as they now are beside the
        // error. Rethrowing afterwards leaves the message to the caller.
        Recarregar();
        throw;
    }
    Recarregar();
}

framework::TfrmBasicaCadastroAba* TfrmMDFeListaComEditor::EditorAtivo() {
    // While an editor covers the list, it is the tab the user is working in. Otherwise this tab
    // answers for itself.
    if (FEditor)
        return FEditor;
    return this;
}

void TfrmMDFeListaComEditor::Executar(const std::function<void()>& Comando) {
    ExecutarNaAba(*this, Comando);
}

platform::ui::TGradeDados* GradeSimples(platform::db::MemoryTable& Tabela, QWidget* Pai,
                                        const QString& Nome,
                                        const QList<std::tuple<QString, QString, int>>& Colunas) {
    auto* grade = new platform::ui::TGradeDados(Tabela, Pai);
    grade->setObjectName(Nome);
    QVector<platform::ui::TColunaGrade> colunas;
    for (const auto& [campo, titulo, largura] : Colunas) {
        platform::ui::TColunaGrade c;
        c.Campo = campo;
        c.Titulo = titulo;
        c.Largura = largura;
        colunas.append(c);
    }
    grade->DefinirColunas(colunas);
    // The grid is kept plain: without sorting, grouping or a filter line, the rows stay in the
    // table's own order.
    grade->ExibirLinhaFiltro(false);
    grade->PermitirOrdenacao(false);
    grade->PermitirAgrupamento(false);
    grade->ExibirPainelAgrupamento(false);
    return grade;
}

namespace {

// Appends the number, shows it in the grid and leaves the editor empty with the focus.
void IncluirNumero(const TListaNumerosMDFe& Lista, platform::db::MemoryTable& Tabela,
                   const QString& Numero) {
    // Gives one value because CriarListaNumerosMDFe adds one field to the table.
    Tabela.Append({Numero});
    Lista.Grade->Recarregar();
    Lista.Numero->clear();
    Lista.Numero->setFocus();
}

// Removes the current number; false when there is none.
bool ExcluirNumero(const TListaNumerosMDFe& Lista, platform::db::MemoryTable& Tabela) {
    if (Tabela.RecNo() < 0)
        return false;
    Tabela.Delete();
    Lista.Grade->Recarregar();
    return true;
}

}  // namespace

TListaNumerosMDFe CriarListaNumerosMDFe(QWidget* Pai, platform::db::MemoryTable& Tabela,
                                        const TDefinicaoListaNumerosMDFe& Definicao,
                                        const std::function<bool(const QString& Numero)>& Conferir,
                                        const std::function<void()>& Mudou) {
    TListaNumerosMDFe l;
    l.Grupo = new QGroupBox(Definicao.Titulo, Pai);
    l.Grupo->setObjectName(Definicao.NomeGrupo);
    auto* corpo = new QVBoxLayout(l.Grupo);
    auto* entrada = new QHBoxLayout;
    l.Numero = new QLineEdit(l.Grupo);
    l.Numero->setObjectName(QStringLiteral("ed") + Definicao.NomeNumero);
    l.Numero->setMaxLength(Definicao.Tamanho);
    CampoRotulado(entrada, Definicao.Rotulo, l.Numero, 1);
    auto* botoes = new QVBoxLayout;
    botoes->addStretch(1);
    auto* fila = new QHBoxLayout;
    l.Incluir = new QPushButton(QStringLiteral("Incluir"), l.Grupo);
    l.Incluir->setObjectName(QStringLiteral("btIncluir") + Definicao.NomeNumero);
    l.Excluir = new QPushButton(QStringLiteral("Excluir"), l.Grupo);
    l.Excluir->setObjectName(QStringLiteral("btExcluir") + Definicao.NomeNumero);
    fila->addWidget(l.Incluir);
    fila->addWidget(l.Excluir);
    botoes->addLayout(fila);
    entrada->addLayout(botoes);
    corpo->addLayout(entrada);
    // The field takes its size from the same Tamanho as the edit's limit, so a typed number fits.
    // It is added before Open, and the grid is built afterwards on the open table.
    Tabela.AddField(platform::db::MakeField(Definicao.Campo, platform::db::FieldType::VarChar,
                                            Definicao.Tamanho));
    Tabela.Open();
    l.Grade = GradeSimples(Tabela, l.Grupo, Definicao.NomeGrade,
                           {{Definicao.Campo, Definicao.TituloColuna, Definicao.LarguraColuna}});
    corpo->addWidget(l.Grade, 1);

    // The copy of l is taken once all its widgets exist, so this must stay below the grid's
    // creation. The callbacks are copied too, because the parameters are references that may not
    // outlive the call. The table is held by reference and must outlive the group.
    const auto incluir = [l, &Tabela, Conferir, Mudou] {
        const QString numero = l.Numero->text().trimmed();
        // Conferir receives the trimmed text. When it returns false, the number stays in the field
        // for correction and Mudou is not called.
        if (!Conferir(numero))
            return;
        IncluirNumero(l, Tabela, numero);
        Mudou();
    };
    // The group is the context of these connections, so they end when it is destroyed.
    QObject::connect(l.Incluir, &QPushButton::clicked, l.Grupo, incluir);
    QObject::connect(l.Numero, &QLineEdit::returnPressed, l.Grupo, incluir);
    QObject::connect(l.Excluir, &QPushButton::clicked, l.Grupo, [l, &Tabela, Mudou] {
        // Mudou is called only if a row was really removed.
        if (ExcluirNumero(l, Tabela))
            Mudou();
    });
    // Mudou also runs when the focus moves to another row, so it must not take each call as a
    // change of the data.
    QObject::connect(l.Grade, &platform::ui::TGradeDados::registroFocado, l.Grupo,
                     [Mudou](int, int) { Mudou(); });
    return l;
}

QString TextoAtual(const platform::db::MemoryTable& Tabela, const QString& Campo) {
    // No current row and a blank value both give an empty text, so a caller cannot tell them apart
    // from the result.
    if (!Tabela.Active() || Tabela.RecNo() < 0)
        return {};
    return Tabela.Value(Campo).toString().trimmed();
}

}  // namespace transport
