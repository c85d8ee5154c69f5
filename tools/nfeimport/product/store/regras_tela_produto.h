#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace tools::nfeimport {

class TCadastroProdutoImportacao;

namespace textos_tela_produto {
inline const QString kDescricaoRepetida =
    QStringLiteral("Descrição já cadastrada para o produto %1, não será possível continuar.");
inline const QString kTipoServicoNaoCadastrado =
    QStringLiteral("Código do tipo de serviço digitado não cadastrado.");
inline const QString kGradeComEstoque =
    QStringLiteral("Para inserir a grade para este produto, o estoque tem que ser igual a zero.");
inline const QString kRemoverGradeComEstoque =
    QStringLiteral("Não é permitido deletar itens com estoque maior que zero.");
inline const QString kProducaoPropriaDesmembravel =
    QStringLiteral("Não é possivel, produto esta marcado como desmembravel.");
}  // namespace textos_tela_produto

// Which controls a tax situation leaves enabled.
struct TEstadoSituacaoTributaria {
    bool TipoServico = false;  // "Tipo de serviço"
    bool NCMCFOP = true;       // "NCM *" and "CFOP Saída *"
    bool Aliquota = true;      // "Alíquota *"
};

// The rules the product screen runs when the user changes a field, over the registration's
// row (which the screen always edits).
class TRegrasTelaProduto {
public:
    explicit TRegrasTelaProduto(TCadastroProdutoImportacao& cadastro) : cadastro_(cadastro) {}

    // A new tax situation: the controls it enables and, the row being edited, the CST, NCM,
    // rates and service type it implies.
    TEstadoSituacaoTributaria SituacaoTributaria(const QString& situacao, bool editando = true);
    // Raises the repeated-description refusal unless the company allows repeats; the value
    // kept is the trimmed text.
    void Descricao(const QString& texto);
    // Item type "09" makes the product a service.
    void TipoItem(const QString& tipo);
    // The typed service type: 0 or less (empty and non-numeric included) is taken as it is,
    // any other must be a registered service type above 100.
    int TipoServico(const QString& texto);
    // The scale flag: "Permitir venda fracionada" off, shelf life and scale text cleared.
    void Balanca(bool marcado);
    // Own production, refused for a dismantlable product.
    void ProducaoPropria(bool marcado);

    // "Estoque atual" and "Custo médio": 0 for a new product.
    double EstoqueAtual();
    platform::base::Currency CustoMedio();
    // A colour typed in the grade: refused while the product has stock and no grade yet.
    void CorGrade(double estoqueAtual);
    // Removing a grade row: refused while it holds stock.
    void RemoverGrade(int linha);
    // The production recipe's total, written to the purchase value while it has rows.
    platform::base::Currency TotalReceita();
    // The cost with taxes of the pricing figures into PROD_VLRUNITARIO_MAIS_IMPOSTOS.
    void CustoMaisImpostos();

private:
    TCadastroProdutoImportacao& cadastro_;
};

// The web search of the product: the address of the setting with its "%s" replaced by the
// percent-encoded description; empty when the setting is empty or has no "%s".
QString EnderecoBuscaProduto(const QString& modelo, const QString& descricao);
// The setting config.ini [IMPORTAR_NFE] EnderecoBuscaProduto of the program's folder.
QString LerEnderecoBuscaProduto(const QString& pastaPrograma);

}  // namespace tools::nfeimport
