#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "platform/db/errors.h"
#include "products/documents/core/documento_estoque.h"

#include <functional>

class QFormLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

namespace platform::ui {
class TComboColunas;
}

namespace products {

namespace mensagens_documento {
inline const QString kSemReceita =
    QString::fromUtf8("Não foi encontrada receita para este produto.");
inline const QString kDica =
    QString::fromUtf8("Clique no grid e pressione seta abaixo para inserir um novo  item.");
}  // namespace mensagens_documento

// The edit tab of a stock document made of items (a production order's components, a butcher
// routine's cuts): the header's form above the group of items with its buttons ("Remover item",
// the tab's own, "Importar Receita"), the grid and the hint. Arrow down on the grid's last row
// (or an empty grid) adds an item while the tab may save; removing and importing ask first.
class TfrmDocumentoItensCadastro : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    void RemoverItemClick();
    virtual void ImportarReceitaClick() = 0;
    // A new item row (quantity 1) made current.
    virtual void AdicionarItem() = 0;

    QPushButton* btRemoverItem = nullptr;
    QPushButton* btImportarReceita = nullptr;
    QLabel* lbDica = nullptr;

protected:
    // The questions of removing the current item and of replacing the items by the recipe.
    struct TPerguntas {
        QString Remover;
        QString Substituir;
    };
    TfrmDocumentoItensCadastro(QWidget* parent, TPerguntas Perguntas);

    // Building steps: the header's form on the data page, then the items group: the buttons
    // between "Remover item" and "Importar Receita" (their names and captions), the grid (its
    // name, captions, the column that stretches, its least size) and what goes below it, above
    // the hint.
    QFormLayout* MontarCabecalho();
    struct TBotao {
        QPushButton** Botao;
        const char* Nome;
        QString Texto;
    };
    QTableWidget* MontarItens(const QString& Titulo, const QVector<TBotao>& Botoes,
                              const char* NomeGrade, const QStringList& Colunas, int ColunaLarga,
                              const QSize& Minimo, QWidget* AbaixoDaGrade = nullptr);

    // Makes the product current in a drop-down; one the list no longer offers keeps its code as
    // its text.
    static void SelecionarProduto(platform::ui::TComboColunas& Combo, int Produto);

    // "Importar Receita" once the header allows it: the recipe Carregar reads (its failure is
    // warned), none is warned, else the grid's items are replaced once confirmed.
    void ImportarReceita(const std::function<QVector<TItemDocumento>()>& Carregar);
    virtual void ExibirItens(const QVector<TItemDocumento>& Itens) = 0;
    // After an item was removed or the recipe imported.
    virtual void ItensAlterados() {}

    // The stored document on the number; a new one (Codigo 0) is Novo. One no longer stored
    // raises Ausente, the tab no longer writing.
    template <class TDocumento, class FCarregar>
    TDocumento CarregarDocumento(int Codigo, FCarregar Carregar, TDocumento Novo,
                                 const QString& Ausente) {
        if (Codigo <= 0)
            return Novo;
        TDocumento d = Carregar(Codigo);
        if (d.Codigo != Codigo) {
            FAtualizando = false;
            throw platform::db::DbError(Ausente);
        }
        return d;
    }

    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

    // While the tab itself writes into its editors and grid (their change signals ignored).
    bool FAtualizando = false;

private:
    TPerguntas FPerguntas;
    QVBoxLayout* FCorpo = nullptr;
    QTableWidget* FGrade = nullptr;
};

}  // namespace products
