#pragma once

#include "framework/cadastro/core/cadastro_operacao.h"
#include "platform/base/currency.h"
#include "registrations/customers/core/cliente_importacao.h"
#include "registrations/migration/core/validacao_planilha.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"

#include <QString>
#include <QVector>
#include <functional>
#include <memory>

namespace registrations {

inline const QString kImportacaoSemConfirmacao =
    QStringLiteral("Gravação sem confirmação. Confira o arquivo importado antes de reenviar. ");
inline const QString kFalhaReverterImportacao = QStringLiteral(" Falha ao reverter a transação. ");

// One product row of a migration workbook.
struct TProdutoImportado {
    int Linha = 0;
    int Codigo = 0;  // PROD_IDPRODUTO; 0: a new product
    QString CodigoOrigem;
    QString Descricao;
    QString CodigoBarras;
    QString Unidade;
    QString Departamento;
    QString Secao;
    QString Marca;
    platform::base::Currency Custo;
    platform::base::Currency Venda;
    platform::base::Currency Estoque;
    platform::base::Currency Minimo;
    platform::base::Currency Aliquota;
    QString Localizacao;
    QString NCM;
    QString CEST;
    QString SituacaoTributaria;
    QString Ativo;  // "S" or "N"
    QString Observacao;
};

struct TContextoImportacaoProduto {
    QString Usuario;
    QString Terminal;
    QString Arquivo;
    bool AtualizarCadastros = false;  // rows of existing registrations are written
    bool AtualizarEstoque = false;    // existing products get a stock adjustment
};

struct TResultadoImportacaoPlanilha {
    framework::TConfirmacaoCadastro Estado = framework::TConfirmacaoCadastro::ccRejeitada;
    int Novos = 0;
    int Atualizados = 0;
    int Ignorados = 0;
    int LinhaErro = 0;  // the row being written when the import failed
    QString Mensagem;
};

// The products of one import, in one transaction.
class IImportacaoProdutos {
public:
    virtual ~IImportacaoProdutos() = default;
    virtual void Iniciar() = 0;
    virtual void Importar(const TProdutoImportado& Produto,
                          const TContextoImportacaoProduto& Contexto) = 0;
    virtual void Confirmar() = 0;
    virtual void Reverter() = 0;
};

using TImportarClientesMigracao = std::function<TResultadoImportacaoCliente(
    const QVector<TLinhaImportacaoCliente>& Linhas, bool Atualizar)>;
using TImportarFornecedoresMigracao = std::function<TResultadoImportacaoFornecedor(
    const QVector<TLinhaImportacaoFornecedor>& Linhas, bool Atualizar)>;
using TCriarPersistenciaProdutosMigracao = std::function<std::unique_ptr<IImportacaoProdutos>()>;

// Everything the migration window needs to reach the database.
struct TDependenciasMigracao {
    std::shared_ptr<IConsultaCadastrosMigracao> Consulta;
    TImportarClientesMigracao ImportarClientes;
    TImportarFornecedoresMigracao ImportarFornecedores;
    TCriarPersistenciaProdutosMigracao CriarPersistenciaProdutos;
};

// The row readers: one grid row as the writers take it.
TDadosImportacaoCliente LerClientePlanilha(const TPlanilhaMigracao& Planilha, int Linha);
TDadosImportacaoFornecedor LerFornecedorPlanilha(const TPlanilhaMigracao& Planilha, int Linha);
TProdutoImportado LerProdutoPlanilha(const TPlanilhaMigracao& Planilha, int Linha);

// Imports every non-empty data row of the grid in one transaction of the kind's writer;
// database failures come back in the result, never raised.
void ImportarPlanilhaMigracao(const TPlanilhaMigracao& Planilha, TMigracaoTipo Tipo,
                              const TDependenciasMigracao& Dependencias,
                              TResultadoImportacaoPlanilha& Resultado,
                              const TContextoImportacaoProduto& Contexto);

// The product loop: new products (code below 1) always, existing ones only with the update
// option; the first failure rolls everything back with zero counts.
void ImportarProdutosMigracao(IImportacaoProdutos& Persistencia,
                              const QVector<TProdutoImportado>& Produtos,
                              const TContextoImportacaoProduto& Contexto,
                              TResultadoImportacaoPlanilha& Resultado);

}  // namespace registrations
