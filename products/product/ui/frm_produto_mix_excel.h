#pragma once

#include "framework/forms/ui/frm_basica_cadastro_aba.h"
#include "products/product/store/mix_excel.h"

#include <functional>

class QPushButton;
class QTableWidget;

namespace products {

// "Gerar arquivo de produtos para Excel": the product mix shared by every user, kept here
// (add, remove) and written as the order workbook, in which only the quantities can be
// typed. Embedded by the product list as its registration tab; "Gerar arquivo" writes the
// workbook, Cancel closes the tab.
class TfrmProdutoMixExcel : public framework::TfrmBasicaCadastroAba {
    Q_OBJECT
public:
    explicit TfrmProdutoMixExcel(QWidget* parent = nullptr,
                                 const QString& Definicao = framework::kDefinicaoConexao);
    ~TfrmProdutoMixExcel() override;

    // Reads the mix; false (error shown) when it cannot be read.
    bool Carregar();
    // Adds the product (the pick list's choice) or removes the current row.
    void IncluirProduto(int Codigo);
    void IncluirClick();
    void RemoverClick();
    // Asks for the file and writes the workbook; false when nothing was written.
    bool GerarArquivo();

    const QVector<TItemMixExcel>& Itens() const { return FItens; }

    QPushButton* btIncluir = nullptr;
    QPushButton* btRemover = nullptr;
    QTableWidget* grdMix = nullptr;

    // The save dialog (tests answer it): the chosen path, empty when cancelled.
    std::function<QString()> EscolherArquivo;
    // Chooses the product to add (tests answer it): false when cancelled.
    std::function<bool(int&)> EscolherProduto;

private:
    void Exibir();
    void AtualizarBotoes();

    TMixExcelFireDAC FMix;
    QVector<TItemMixExcel> FItens;
};

inline const QString kTituloMixExcel = QStringLiteral("Gerar arquivo de produtos para Excel");
inline const QString kTituloExportacaoMercadorias = QString::fromUtf8("Exportação de mercadorias");
inline const QString kExtensaoXlsx = QString::fromUtf8("Informe um arquivo com a extensão .xlsx.");
inline const QString kPerguntaRemoverMix =
    QStringLiteral("Deseja realmente remover o item selecionado?");

}  // namespace products
