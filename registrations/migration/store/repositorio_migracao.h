#pragma once

#include "registrations/migration/core/importacao_migracao.h"

#include <QHash>
#include <QString>
#include <memory>

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db

namespace registrations {

inline constexpr int kEsperaBloqueioMigracao = 30;  // seconds

// The migration's database side: the lookups of the validation, the export of the current
// registrations into a template, and the products of one import written in one transaction
// with units, departments, sections and brands reserved (waiting at most 30 s for them, so
// that a window never freezes behind another import or an edit).
class TRepositorioMigracaoFireDAC : public IConsultaCadastrosMigracao, public IImportacaoProdutos {
public:
    explicit TRepositorioMigracaoFireDAC(const QString& DefinicaoConexao);
    ~TRepositorioMigracaoFireDAC() override;
    TRepositorioMigracaoFireDAC(const TRepositorioMigracaoFireDAC&) = delete;
    TRepositorioMigracaoFireDAC& operator=(const TRepositorioMigracaoFireDAC&) = delete;

    // How long the import's start waits for the reserved tables (a conflict beyond it fails
    // the import).
    void DefinirEsperaBloqueio(int Segundos);

    qint64 BuscarProduto(qint64 Codigo) override;
    qint64 BuscarDocumento(TMigracaoTipo Tipo, const QString& Documento, int& Quantidade) override;
    std::vector<QStringList> Exportar(TMigracaoTipo Tipo) override;

    void Iniciar() override;
    void Importar(const TProdutoImportado& Produto,
                  const TContextoImportacaoProduto& Contexto) override;
    void Confirmar() override;
    void Reverter() override;

    platform::db::Connection& Conexao() { return *FConexao; }

private:
    qint64 BuscarUnico(const QString& Sql, const QVariantList& Valores, const QString& Texto);
    qint64 CodigoLivre(const QString& Gerador, const QString& Tabela, const QString& Chave);
    void CarregarTamanhos();
    void VerificarTextos(const TProdutoImportado& Produto) const;
    void ResolverAuxiliares(const TProdutoImportado& Produto, qint64& Departamento, qint64& Secao,
                            qint64& Marca);
    void GravarCodigoBarras(const TProdutoImportado& Produto, qint64 Codigo);
    void LancarEstoque(qint64 Codigo, bool Novo, const TContextoImportacaoProduto& Contexto,
                       platform::base::Currency Quantidade);

    // The lookup of one kind, prepared once: a validation asks it for every row.
    platform::db::Query& ConsultaPreparada(std::unique_ptr<platform::db::Query>& Consulta,
                                           const QString& Sql);

    std::unique_ptr<platform::db::Connection> FConexao;
    std::unique_ptr<platform::db::Query> FBuscaProduto;
    std::unique_ptr<platform::db::Query> FBuscaCliente;
    std::unique_ptr<platform::db::Query> FBuscaFornecedor;
    QHash<QString, int> FTamanhos;  // "TABLE.COLUMN" -> declared length of its text
    int FEsperaBloqueio = kEsperaBloqueioMigracao;
};

// The dependencies of the migration window on the connection definition: the repository as
// the long-lived lookup, and per import a customer writer (ValidarCliente: the full
// registration rules), a supplier session or a new repository.
TDependenciasMigracao ComporMigracaoCadastros(const QString& DefinicaoConexao, bool ValidarCliente);

}  // namespace registrations
