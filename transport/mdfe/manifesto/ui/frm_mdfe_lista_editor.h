#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/memory_table.h"
#include "transport/mdfe/manifesto/core/manifesto_mdfe.h"
#include "transport/shared/telas/ui/layout_telas_transporte.h"

#include <QPointer>
#include <QString>
#include <functional>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace platform::ui {
class TGradeDados;
}

namespace transport {

// The manifest a tab of its rows works on: number, series, the kind of its documents (for the
// unit tabs) and the connection's definition.
struct TManifestoDaAbaMDFe {
    void DefinirManifesto(int Numero, int Serie, const QString& Definicao,
                          TTipoDocumentoMDFe Tipo = TTipoDocumentoMDFe::mdCTe);

    int FNumero = 0;
    int FSerie = 0;
    TTipoDocumentoMDFe FTipo = TTipoDocumentoMDFe::mdCTe;
    QString FDefinicao;
};

// A manifest tab that lists rows written at once (insurers, transport or cargo units) and edits
// one of them in an embedded editor shown in its place: the list's title, body and buttons hide
// while the editor shows. The list has no save of its own; its back button only closes it.
class TfrmMDFeListaComEditor : public framework::TfrmBasicaCadastroAba,
                               protected TManifestoDaAbaMDFe {
    Q_OBJECT
public:
    framework::TfrmBasicaCadastroAba* EditorAtivo() override;
    // The embedded editor, null while the list shows.
    framework::TfrmBasicaCadastroAba* Editor() const { return FEditor; }
    QPushButton* btIncluir = nullptr;
    QPushButton* btAlterar = nullptr;
    QPushButton* btExcluir = nullptr;

protected:
    TfrmMDFeListaComEditor(QWidget* parent, const QString& Nome, const QString& Titulo,
                           const QString& Retorno, const QString& DicaRetorno);
    // The list's body (a column in tbsDados), with the three command buttons in a row at the
    // end of it; Linha receives that row.
    QVBoxLayout* Corpo() const { return FCorpo; }
    void AdicionarBotoes();
    // Shows the editor in place of the list; its "Salvar" runs Gravar and, when that returns,
    // closes it and runs Depois (the list's reload); its "Cancelar" only closes it.
    void MostrarEditor(framework::TfrmBasicaCadastroAba* Editor, std::function<void()> Gravar,
                       std::function<void()> Depois);
    void FecharEditor();
    // The list over its rows: the three buttons added, "Incluir", "Alterar" and "Excluir"
    // running their commands through Executar, and "Alterar" and "Excluir" enabled while a row
    // is current (the grid's focused row followed).
    void LigarLista(platform::db::MemoryTable& Linhas, platform::ui::TGradeDados* Grade,
                    std::function<void()> Incluir, std::function<void()> Alterar,
                    std::function<void()> Excluir);
    void AtualizarBotoes();
    // The rows read again: the first one current, the grid redrawn and the buttons updated.
    void ExibirLinhas();
    // The row above the list with the combo box of what the list belongs to, named and labelled.
    QComboBox* Seletor(const QString& Nome, int Largura, const QString& Rotulo);
    // A new editor opened by Abrir (deleted when that fails) and shown; its save runs Gravar,
    // then Depois. Nothing while an editor is open.
    template <class TEditor>
    void AbrirEditor(const std::function<void(TEditor&)>& Abrir, std::function<void()> Depois) {
        if (FEditor)
            return;
        auto* editor = new TEditor(this);
        try {
            Abrir(*editor);
        } catch (...) {
            delete editor;
            throw;
        }
        MostrarEditor(
            editor, [editor] { editor->Gravar(); }, std::move(Depois));
    }
    // Runs the deletion of the current row (nothing without one); the list is read again after
    // it, failed or not.
    void ExcluirERecarregar(const std::function<void()>& Excluir,
                            const std::function<void()>& Recarregar);
    // A command of a button: a refusal or a database error shows as the validation notice,
    // another failure as an error.
    void Executar(const std::function<void()>& Comando);

private:
    platform::db::MemoryTable* FLinhas = nullptr;
    platform::ui::TGradeDados* FGrade = nullptr;
    QVBoxLayout* FCorpo = nullptr;
    QWidget* FPainel = nullptr;
    QPointer<framework::TfrmBasicaCadastroAba> FEditor;
};

// A grid over a memory table with the given (field, caption, width) columns, without the filter
// row, sorting or grouping: the short lists of the manifest's tabs.
platform::ui::TGradeDados* GradeSimples(platform::db::MemoryTable& Tabela, QWidget* Pai,
                                        const QString& Nome,
                                        const QList<std::tuple<QString, QString, int>>& Colunas);
// A group of numbers typed one by one (a unit's seals, an insurer's endorsements) over a memory
// table of one text field: the number's editor with its label, "Incluir" and "Excluir" beside it
// and the grid of the numbers below. "Incluir" and Enter in the editor append the trimmed number
// when Conferir accepts it (Conferir puts the focus where something is missing otherwise), show it
// and leave the editor empty with the focus; "Excluir" removes the current number. Mudou runs
// after either and when a row is focused.
struct TListaNumerosMDFe {
    QGroupBox* Grupo = nullptr;
    QLineEdit* Numero = nullptr;
    QPushButton* Incluir = nullptr;
    QPushButton* Excluir = nullptr;
    platform::ui::TGradeDados* Grade = nullptr;
};
struct TDefinicaoListaNumerosMDFe {
    QString Titulo;
    QString NomeGrupo;
    QString NomeNumero;  // also the suffix of the buttons' names
    QString Rotulo;
    QString Campo;
    int Tamanho = 0;  // of the field and the editor
    QString NomeGrade;
    QString TituloColuna;
    int LarguraColuna = 0;
};
TListaNumerosMDFe CriarListaNumerosMDFe(QWidget* Pai, platform::db::MemoryTable& Tabela,
                                        const TDefinicaoListaNumerosMDFe& Definicao,
                                        const std::function<bool(const QString& Numero)>& Conferir,
                                        const std::function<void()>& Mudou);

// The memory table's current text of the field, trimmed ("" without a current row).
QString TextoAtual(const platform::db::MemoryTable& Tabela, const QString& Campo);

}  // namespace transport
