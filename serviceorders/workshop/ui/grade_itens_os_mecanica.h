#pragma once

#include <QString>
#include <QTableWidget>
#include <functional>

namespace platform::db {
class MemoryTable;
}

namespace serviceorders {

// The item grid of one section of the workshop order editor over its memory table: "Produto"
// or "Serviço" (the product's description; typed text or a catalogue choice), "Quantidade",
// "Unidade", "Valor unitário" and "Total" (not focusable). Arrow down on the last row appends
// a line; the grid itself never deletes one. The table's cursor follows the current row.
class TGradeItensOSMecanica : public QTableWidget {
    Q_OBJECT
public:
    enum Coluna { cProduto, cQuantidade, cUnidade, cUnitario, cTotal };

    explicit TGradeItensOSMecanica(const QString& TituloProduto, QWidget* parent = nullptr);

    // The section's lines, its catalogue (PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO)
    // and the units (UNI_IDUNIDADE); none is owned.
    void Configurar(platform::db::MemoryTable* Itens, platform::db::MemoryTable* Catalogo,
                    platform::db::MemoryTable* Unidades);
    // Shows the table's rows again (after a change made outside the grid).
    void Exibir();
    void ExibirLinha(int Linha);
    // The description of a product in the catalogue; empty when absent.
    QString DescricaoProduto(int Codigo) const;
    // Appends a new line (quantity 1) and makes it current.
    void NovaLinha();
    // A product chosen from the cell's list: the line takes it, then ProdutoEscolhido.
    void EscolherProduto(int Codigo);
    platform::db::MemoryTable* Catalogo() const { return FCatalogo; }

    // A text typed into the product cell: the validation; an empty answer accepts it, a text
    // refuses it (the cell shows the row's product again).
    std::function<QString(const QString& Texto)> ProdutoDigitado;
    // A product chosen from the cell's list (its edit value), or a code typed.
    std::function<void(int Codigo)> ProdutoEscolhido;
    // The row's product or values changed.
    std::function<void()> ItemAlterado;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CelulaAlterada(QTableWidgetItem* Celula);
    void LinhaAtual(int Linha);
    void Editar();

    platform::db::MemoryTable* FItens = nullptr;
    platform::db::MemoryTable* FCatalogo = nullptr;
    platform::db::MemoryTable* FUnidades = nullptr;
    bool FExibindo = false;
};

}  // namespace serviceorders
