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

// A manifest tab that lists rows written at once (insurers, transport or cargo units) and edits
// one of them in an embedded editor shown in its place: the list's title, body and buttons hide
// while the editor shows. The list has no save of its own; its back button only closes it.
class TfrmMDFeListaComEditor : public framework::TfrmBasicaCadastroAba {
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
    // A new editor opened by Abrir (deleted when that fails) and shown; its save runs Gravar,
    // then Depois.
    template <class TEditor>
    void AbrirEditor(const std::function<void(TEditor&)>& Abrir, std::function<void()> Depois) {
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
    // The manifest the list shows the rows of (its documents' kind for the unit lists).
    void DefinirManifesto(int Numero, int Serie, const QString& Definicao,
                          TTipoDocumentoMDFe Tipo = TTipoDocumentoMDFe::mdCTe);
    // Runs a deletion; the list is read again after it, failed or not.
    static void ExcluirERecarregar(const std::function<void()>& Excluir,
                                   const std::function<void()>& Recarregar);
    // A command of a button: a database error shows as the validation notice, another as an
    // error.
    void Executar(const std::function<void()>& Comando);

    int FNumero = 0;
    int FSerie = 0;
    TTipoDocumentoMDFe FTipo = TTipoDocumentoMDFe::mdCTe;
    QString FDefinicao;

private:
    platform::db::MemoryTable* FLinhas = nullptr;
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
// and the grid of the numbers below. "Incluir" and Enter in the editor run Incluir, "Excluir"
// runs Excluir, a focused row runs Mudou.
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
                                        const std::function<void()>& Incluir,
                                        const std::function<void()>& Excluir,
                                        const std::function<void()>& Mudou);
// Appends the number, shows it in the grid and leaves the editor empty with the focus.
void IncluirNumeroMDFe(const TListaNumerosMDFe& Lista, platform::db::MemoryTable& Tabela,
                       const QString& Numero);
// Removes the current number; false when there is none.
bool ExcluirNumeroMDFe(const TListaNumerosMDFe& Lista, platform::db::MemoryTable& Tabela);

// The memory table's current text of the field, trimmed ("" without a current row).
QString TextoAtual(const platform::db::MemoryTable& Tabela, const QString& Campo);

}  // namespace transport
