#pragma once

#include "platform/base/erro.h"
#include "platform/db/memory_table.h"
#include "tools/nfeimport/datamodule/core/custo_produto.h"
#include "tools/nfeimport/datamodule/core/registros_importacao.h"
#include "tools/nfeimport/note/core/configuracao_nfe_importacao.h"
#include "tools/nfeimport/note/core/nota_importada.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform::db {
class Connection;
class Query;
}  // namespace platform::db
namespace dfe::nfe {
class TFxNFe;
}
namespace framework {
class TConfigINI;
}

// nfeimport's one data module, alive for the whole run: the connection, the start-up switches,
// the key generators, the lookups of the wizard and the item dialog, the registrations made
// before the note is written, the required-field check and the wait messages of the NF-e
// component.
namespace tools::nfeimport {

// The database or a lookup could not be opened at start: the program ends with this text.
class EConexaoImportacao : public platform::base::EErro {
public:
    using EErro::EErro;
};

namespace mensagens_dtm {
inline const QString kFalhaConexao =
    QStringLiteral("Ocorreu o seguinte erro ao tentar conectar o Banco de dados: ");
inline const QString kCodigoNotaFiscal = QStringLiteral(
    "Ocorreu um erro ao tentar obter o código da nota fiscal no banco de dados.<br>%1");
inline const QString kCodigoProduto = QStringLiteral(
    "Ocorreu um erro ao tentar obter o código do produto no banco de dados. Generator %1 não "
    "encontrado.");
inline const QString kCodigoGrade = QStringLiteral(
    "Ocorreu um erro ao tentar obter o código da grade de produtos no banco de dados. Generator "
    "%1 não encontrado.");
inline const QString kCodigoFornecedor = QStringLiteral(
    "Ocorreu um erro ao tentar obter o número do fornecedor no banco de dados. Generator não "
    "encontrado.");
inline const QString kCidade =
    QStringLiteral("Código do IBGE da Cidade não encontrado no cadastro de cidades.");
inline const QString kBuscarProduto =
    QStringLiteral("Ocorreu o seguinte erro ao buscar o produto:<br>%1");
inline const QString kProdutoNaoCadastrado = QStringLiteral("<PRODUTO NAO CADASTRADO>");
inline const QString kCadastroFornecedor =
    QStringLiteral("Ocorreu o seguinte erro durante o cadastro do fornecedor.<br>%1");
inline const QString kCadastroCodigoFornecedor =
    QStringLiteral("Ocorreu o seguinte erro durante o cadastro do código do fornecedor.<br>%1");
inline const QString kCadastroEan =
    QStringLiteral("Ocorreu o seguinte erro durante o cadastro do código de barras.<br>%1");
inline const QString kProdutoInvalido =
    QStringLiteral("Código do produto informado \"%1\", inválido");
inline const QString kReativacao =
    QStringLiteral("Ocorreu o seguinte erro durante a reativação do produto.<br>%1");
inline const QString kCampoObrigatorio =
    QStringLiteral("O preenchimento do campo \"%1\" é obrigatório!");
inline const QString kCampoMaiorOuIgualZero =
    QStringLiteral("O campo \"%1\" deve ser preenchido com um valor maior ou igual a 0 (zero)!");
inline const QString kCampoMaiorQueZero =
    QStringLiteral("O campo \"%1\" deve ser preenchido com um valor maior que 0 (zero)!");
}  // namespace mensagens_dtm

// Where the data module finds what it needs beyond the database.
struct TAmbienteDtmConexao {
    QStringList Argumentos;  // the command line after the program's name
    QString PastaPrograma;
    TAcessoWebServiceImportacao AcessoWebService;  // config.ini [WEBSERVICE]
    QByteArray ChaveSenhas;  // the installation's key of the stored passwords; empty: its own
};

class TdtmConexao {
public:
    // Opens the connection on the definition, prepares the NF-e component and opens the
    // lookups; any failure raises EConexaoImportacao with kFalhaConexao and the error's text.
    TdtmConexao(const QString& definicao, const TAmbienteDtmConexao& ambiente);
    ~TdtmConexao();
    TdtmConexao(const TdtmConexao&) = delete;
    TdtmConexao& operator=(const TdtmConexao&) = delete;

    // The program's module: "DtmConn_Firebird" registered from config.ini [CONFIG] with the
    // installation's database login, the [WEBSERVICE] keys, the program's folder.
    static std::unique_ptr<TdtmConexao> Criar(const framework::TConfigINI& config,
                                              const QStringList& argumentos,
                                              const QString& pastaPrograma);

    platform::db::Connection& sqlConexaoBD() { return *conexao_; }
    const QString& Definicao() const { return definicao_; }
    dfe::nfe::TFxNFe& FxNFe() { return *fxNFe_; }
    const TPastasNFeImportacao& Pastas() const { return pastas_; }
    // The settings of the status query, when the NF-e settings row exists.
    const std::optional<TOpcoesConsultaNotaImportada>& OpcoesConsulta() const { return opcoes_; }
    const TChavesImportacao& Chaves() const { return chaves_; }

    platform::db::MemoryTable cdsEmpresa, cdsCstA, cdsCstB, cdsCfop, cdsSitTributaria, cdsUnidade,
        cdsProdutoBusca, cdsNaturezaOp;
    int FIdFornecedorImportacao = 0;

    // The product lookup read again, on the same row (after a product was registered).
    void AtualizarProdutoBusca();

    int GerarCodigoNotaFiscal();
    int GerarCodigoProduto(bool balanca);
    qint64 GerarCodigoGrade();
    int GerarCodigoFornecedor();

    bool NotaFiscalJaLancada(int fornecedor, int numero, const QString& serie);
    QString GetNomeCidade(int codigoIBGE);
    // By the registrations' document rule, so that punctuation does not matter; 0 when none.
    int GetCodigoFornecedor(const QString& documento);
    // By barcode, then the supplier's code, then the reference (only the reference in the
    // reference-only mode); fills key, description, NCM, CST and CSOSN, or marks it not found.
    void GetProduto(int fornecedor, const QString& ean, const QString& codigo, TProduto& produto);
    TLista& GetItensGrade(int produto);

    // The supplier written in one transaction: a known one only with the note's columns (its
    // terms stay), a new one with the terms' defaults; the phone row when there is a phone.
    // A failure shows the error box and aborts the caller (EAbort).
    int AtualizarFornecedor(const TFornecedor& fornecedor);
    void CadastrarCodigoFornecedor(int produto, int fornecedor, const QString& codigo);
    // Inserts a barcode TBEAN lacks; one of this product stays as it is; one of another product
    // is never moved: its product's key is returned for the caller's warning (else 0).
    int CadastrarEan(int produto, const QString& ean);
    void ReativarProduto(int produto);
    // A posted line's registrations in one short transaction: the product reactivated and, for
    // goods, the barcode and the supplier's code as above. The key of another product that
    // holds the barcode, else 0; a failure is the database's.
    int RegistrarProdutoLinha(int produto, bool servico, const QString& ean, int fornecedor,
                              const QString& codigo);
    QString DescricaoProduto(int produto);

    // The current row of a table about to be posted; the key fields are skipped. Raises a
    // database error at the first field that fails.
    void ValidarCamposObrigatorios(const platform::db::MemoryTable& tabela,
                                   const QStringList& camposChave = {});

    // The wait window at the component's status change.
    void FxNFeStatusChange();

    // The nine calculated fields (calc_*) of the product row's current record, from its PROD_*
    // columns and the company's policy read again.
    void CalcularCamposProduto(platform::db::MemoryTable& produto);

private:
    void ConfigurarConsultaNFe(const TAmbienteDtmConexao& ambiente);
    void AbrirConsultas();
    qint64 Gerador(const QString& nome);
    platform::db::Query& Preparada(std::unique_ptr<platform::db::Query>& q, const QString& sql);
    template <typename F>
    void CurtaTransacao(F&& escrever);
    void CodigoFornecedorNaTransacao(int produto, int fornecedor, const QString& codigo);
    int EanNaTransacao(int produto, const QString& ean);
    void ReativarNaTransacao(int produto);

    QString definicao_;
    std::unique_ptr<platform::db::Connection> conexao_;
    std::unique_ptr<dfe::nfe::TFxNFe> fxNFe_;
    TPastasNFeImportacao pastas_;
    std::optional<TOpcoesConsultaNotaImportada> opcoes_;
    TChavesImportacao chaves_;
    TLista fLista_;
    std::unique_ptr<platform::db::Query> ean_, eanDono_, codigoFornecedor_, reativar_, produtoEan_,
        produtoCodigo_, produtoReferencia_, grade_;
};

}  // namespace tools::nfeimport
