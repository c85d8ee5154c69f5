#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "framework/startup/store/dtm_conn.h"
#include "products/product/core/dados_nutricionais.h"

#include <QString>
#include <functional>

namespace products {

namespace mensagens_nutricional {
inline const QString kAlteradasOutraSessao = QString::fromUtf8(
    "As informações nutricionais foram alteradas em outra sessão. Reabra a tela antes de "
    "continuar.");
inline const QString kNaoAplicada =
    QString::fromUtf8("A alteração da informação nutricional não foi aplicada.");
inline const QString kNaoConfirmada = QString::fromUtf8(
    "Não foi possível confirmar a operação. Reabra a tela e confira os dados do produto.");
inline const QString kSelecioneProduto = QStringLiteral("Selecione um produto.");
inline const QString kSemInformacoes =
    QString::fromUtf8("O produto ainda não tem informações nutricionais gravadas.");
inline const QString kReabraTela =
    QStringLiteral("Reabra a tela e confira os dados do produto antes de continuar.");
}  // namespace mensagens_nutricional

// Where a product's nutrition table is kept. Gravar's outcome is rejected (nothing written),
// confirmed or undetermined (the commit may or may not have happened), with its message.
class IProdutoNutricionalPersistencia {
public:
    virtual ~IProdutoNutricionalPersistencia() = default;
    virtual TRegistroNutricional Carregar(int Produto) = 0;
    virtual framework::TConfirmacaoCadastro Gravar(int Produto,
                                                   const TRegistroNutricional& Original,
                                                   bool Excluir, const TDadosNutricionais& Novos,
                                                   QString& Mensagem) = 0;
};

// TB_PRODUTO_NUTRICIONAL: reads on a connection of its own; writes in one transaction on a
// transactional connection (nowait), after re-reading the row with lock and comparing it
// with the original, and require exactly one row changed.
class TProdutoNutricionalFireDAC : public IProdutoNutricionalPersistencia {
public:
    explicit TProdutoNutricionalFireDAC(const QString& Definicao = framework::kDefinicaoConexao)
        : FDefinicao(Definicao) {}
    TRegistroNutricional Carregar(int Produto) override;
    framework::TConfirmacaoCadastro Gravar(int Produto, const TRegistroNutricional& Original,
                                           bool Excluir, const TDadosNutricionais& Novos,
                                           QString& Mensagem) override;

    // Runs right before the commit (tests cut the link there).
    std::function<void()> AntesDeConfirmar;

private:
    QString FDefinicao;
};

// A product code below 1, or a deletion of a table never written, is rejected here; the rest
// goes to the persistence.
framework::TConfirmacaoCadastro GravarInformacaoNutricional(
    IProdutoNutricionalPersistencia& Persistencia, int Produto,
    const TRegistroNutricional& Original, bool Excluir, const TDadosNutricionais& Novos,
    QString& Mensagem);

}  // namespace products
