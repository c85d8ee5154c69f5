/*
 * Holds the database link and the NF-e component of the import: loads the lookup tables, finds
 * products and suppliers for a note, draws new keys from sequences, and writes suppliers, barcodes
 * and supplier codes. The constructor opens the connection first, since the NF-e settings and the
 * lookup tables are read through it. Single writes run in a short transaction of their own, while
 * RegistrarProdutoLinha joins several NaTransacao steps in one. Statements repeated for each note
 * line are prepared on first use and kept until the destructor, which releases them before closing
 * the link.
 */
#include "tools/nfeimport/datamodule/store/dtm_conexao.h"

#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/nfe/core/fx_nfe.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "registrations/suppliers/core/fornecedor_gravacao.h"
#include "tools/nfeimport/datamodule/store/valores_importacao.h"
#include "tools/nfeimport/note/core/utilitarios_importacao.h"
#include "tools/nfeimport/note/store/utilitarios_banco.h"

#include <QCoreApplication>

namespace tools::nfeimport {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::FieldType;
using platform::db::MemoryTable;
using platform::db::Query;
namespace m = mensagens_dtm;

namespace {

// The product lookup of the item dialog.
const QString kSqlProdutoBusca = QStringLiteral(
    "select PROD_IDPRODUTO, PROD_DESCRICAO, PROD_VLRUNITARIO from TBPRODUTO order by "
    "PROD_DESCRICAO");

// The conversion comes before the cut, so the limit applies to the text as it will be stored, even
// if converting changes its length.
QString Corte(const QString& texto, int tamanho) {
    return platform::base::TextoLatin1(texto).left(tamanho);
}

Currency Dinheiro(const QVariant& v) {
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::FromDoubleBankers(v.toDouble());
}

// Decides which rule ValidarCamposObrigatorios applies: the types listed here are checked by
// value, the rest, dates and texts included, only for being filled.
bool Numerico(FieldType t) {
    switch (t) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Numeric:
        case FieldType::Float:
        case FieldType::Double:
            return true;
        default:
            return false;
    }
}

// The rows are copied into the memory table, so the query can be closed and destroyed before the
// table is used.
void Abrir(MemoryTable& tabela, Connection& c, const QString& sql) {
    Query q(c);
    q.SetSQL(sql);
    q.Open();
    tabela.CopyFrom(q);
    q.Close();
}

// Matching on the key alone lets one statement serve both cases: an existing id is updated and a
// new one inserted. Columns outside the list keep their values on an update, so the terms of a
// known supplier stay as they are.
const QString kFornecedorNota = QStringLiteral(
    "update or insert into TBFORNECEDOR (FOR_IDFORNECEDOR, FOR_TPPESSOA, FOR_RAZAOSOCIAL,\r\n"
    "  FOR_NOMEFANTASIA, FOR_CNPJCPF, FOR_INSCESTRG, FOR_ENDERECO, FOR_ENDNUMERO,\r\n"
    "  FOR_ENDCOMPLEMENTO, FOR_ENDBAIRRO, FOR_ENDCIDADE, FOR_ENDUF, FOR_ENDCEP)\r\n"
    "values (:ID, :TIPO, :RAZAO, :FANTASIA, :DOCUMENTO, :IE, :ENDERECO, :NUMERO,\r\n"
    "  :COMPLEMENTO, :BAIRRO, :CIDADE, :UF, :CEP)\r\n"
    "matching (FOR_IDFORNECEDOR)");

// The terms of a new supplier: the table has no column defaults, so the importer writes the
// usual ones (CIF freight, every value in the ICMS base, one installment in 30 days).
const QString kTermosNovoFornecedor = QStringLiteral(
    "update TBFORNECEDOR set FOR_TIPOFRETE = 'S', FOR_BSICMSIPI = 'S', FOR_BSICMSFRETE = 'S',\r\n"
    "  FOR_BSICMSDESPESAS = 'S', FOR_BSICMSSEGURO = 'S', FOR_PAG_PRIMEIRAAVISTA = 'N',\r\n"
    "  FOR_PAG_DIFERENCA1PARCELA = 'N', FOR_PAG_QTPARCELAS = 1, FOR_PAG_INTERVALO = 30,\r\n"
    "  FOR_PAG_TPJURO = 'P', FOR_PAG_TPTAXAJURO = 'D', FOR_PAG_VLJURO = 0,\r\n"
    "  FOR_PAG_TPDESCONTO = 'P', FOR_PAG_VLDESCONTO = 0, FOR_PAG_IDNATLANCAMENTO = 2\r\n"
    "where FOR_IDFORNECEDOR = :ID");

// Without a matching clause Firebird compares on the table's primary key to choose between update
// and insert.
const QString kTelefoneFornecedor = QStringLiteral(
    "update or insert into TBFORFONE (FORF_IDFORNECEDOR, FORF_FONE, FORF_TIPO)\r\n"
    "values (:ID, :FONE, 'C')");

// The three product lookups return the same five columns under the same names, because GetProduto
// reads them by name in one shared place. The limit of one row keeps the result single when a code
// leads to several products.
const QString kProdutoPorEan = QStringLiteral(
    "select first 1 P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDCSTB, P.PROD_CSOSN,\r\n"
    "  P.PROD_CODNCM\r\n"
    "from TBEAN E join TBPRODUTO P on P.PROD_IDPRODUTO = E.EAN_IDPRODUTO\r\n"
    "where E.EAN_CODEAN = :PAR_EAN");
// A supplier's code means something only together with the supplier, as two suppliers may use the
// same code for different products; hence both are bound.
const QString kProdutoPorCodigo = QStringLiteral(
    "select first 1 P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDCSTB, P.PROD_CSOSN,\r\n"
    "  P.PROD_CODNCM\r\n"
    "from TBCODFORNECEDOR C join TBPRODUTO P on P.PROD_IDPRODUTO = C.PRCF_IDPRODUTO\r\n"
    "where C.PRCF_IDFORNECEDOR = :PAR_FORNECEDOR and C.PRCF_CODIGO = :PAR_CODFORNECEDOR");
// Searches by the reference alone, without regard to the supplier.
const QString kProdutoPorReferencia = QStringLiteral(
    "select first 1 P.PROD_IDPRODUTO, P.PROD_DESCRICAO, P.PROD_IDCSTB, P.PROD_CSOSN,\r\n"
    "  P.PROD_CODNCM\r\n"
    "from TB_PRODUTO_REFERENCIA R join TBPRODUTO P on P.PROD_IDPRODUTO = R.ID_PRODUTO\r\n"
    "where R.REFERENCIA = :PAR_REFERENCIA");

}  // namespace

TdtmConexao::TdtmConexao(const QString& definicao, const TAmbienteDtmConexao& ambiente)
    : definicao_(definicao),
      conexao_(framework::CriarConexaoFireDAC(definicao)),
      fxNFe_(std::make_unique<dfe::nfe::TFxNFe>()),
      chaves_(LerChavesImportacao(ambiente.Argumentos)) {
    // The handler captures this, so the object must stay at its address for as long as the
    // component may report a status.
    fxNFe_->OnStatusChange = [this](dfe::nfe::TFxNFe&) { FxNFeStatusChange(); };
    // An EErro or a standard exception from these steps leaves as EConexaoImportacao with one
    // common prefix, so the caller has a single type to catch. The order matters: the settings and
    // the lookup tables can be read only once the link is open.
    try {
        conexao_->Open();
        ConfigurarConsultaNFe(ambiente);
        AbrirConsultas();
    } catch (const platform::base::EErro& e) {
        throw EConexaoImportacao(m::kFalhaConexao + e.Mensagem());
    } catch (const std::exception& e) {
        throw EConexaoImportacao(m::kFalhaConexao + QString::fromUtf8(e.what()));
    }
}

TdtmConexao::~TdtmConexao() {
    // The prepared statements belong to the connection, so they are released while it still exists
    // and is open.
    ean_.reset();
    eanDono_.reset();
    produtoEan_.reset();
    produtoCodigo_.reset();
    produtoReferencia_.reset();
    grade_.reset();
    codigoFornecedor_.reset();
    reativar_.reset();
    try {
        // Writes still uncommitted at this point are dropped. An exception must not leave a
        // destructor, hence the catch of everything below.
        if (conexao_->InTransaction())
            conexao_->Rollback();
        conexao_->Close();
    } catch (...) {
        // The link is gone already.
    }
}

std::unique_ptr<TdtmConexao> TdtmConexao::Criar(const framework::TConfigINI& config,
                                                const QStringList& argumentos,
                                                const QString& pastaPrograma) {
    platform::db::ConnectionParams p;
    // Only the reading of the parameters is wrapped here, with the prefix the constructor uses for
    // its own failures, so both look the same to the caller.
    try {
        p = framework::ParametrosConexaoInstalacao(config);
    } catch (const platform::base::EErro& e) {
        throw EConexaoImportacao(m::kFalhaConexao + e.Mensagem());
    }
    // The definition is registered before the object is built, since the constructor receives only
    // its name. The character set agrees with the Latin-1 conversion in Corte.
    platform::db::ConnectionDefinitions::Global().Add(framework::kDefinicaoConexao,
                                                      {{"DriverID", "FB"},
                                                       {"Server", p.server},
                                                       {"Port", QString::number(p.port)},
                                                       {"Database", p.database},
                                                       {"OSAuthent", "No"},
                                                       {"User_Name", p.user},
                                                       {"Password", p.password},
                                                       {"Protocol", "TCPIP"},
                                                       {"CharacterSet", "ISO8859_1"}});
    TAmbienteDtmConexao ambiente;
    ambiente.Argumentos = argumentos;
    ambiente.PastaPrograma = pastaPrograma;
    ambiente.AcessoWebService.PastaCertificados = config.EnvioNFe().PastaCertificados();
    ambiente.AcessoWebService.ModuloPKCS11 = config.EnvioNFe().ModuloPKCS11();
    ambiente.AcessoWebService.ArquivoCA = config.EnvioNFe().ArquivoCA();
    ambiente.AcessoWebService.PastaConfianca = config.EnvioNFe().PastaConfianca().trimmed();
    return std::make_unique<TdtmConexao>(framework::kDefinicaoConexao, ambiente);
}

void TdtmConexao::ConfigurarConsultaNFe(const TAmbienteDtmConexao& ambiente) {
    // The folders and the fixed settings are applied in any case; what follows depends on a stored
    // NF-e configuration and is left out without one.
    pastas_ = ConfigurarPastasNFe(*fxNFe_, ambiente.PastaPrograma);
    ConfigurarFixasNFe(*fxNFe_, ambiente.AcessoWebService);
    // Emptied first, so that the early returns leave no older options behind: a filled opcoes_
    // means the web services were set up with those values.
    opcoes_.reset();
    // Counting the rows first means that an installation without a configuration does not have to
    // supply the password key.
    if (conexao_->ExecScalar(QStringLiteral("select count(*) from TB_NFELETRONICA_CFG")).toInt() ==
        0)
        return;
    // A key given in the environment record takes precedence over the one from ChaveSenhasNFe.
    const QByteArray chave =
        ambiente.ChaveSenhas.isEmpty() ? dfe::ChaveSenhasNFe() : ambiente.ChaveSenhas;
    const auto c = dfe::LerConfiguracaoNFe(*conexao_, chave);
    if (!c)
        return;
    TOpcoesConsultaNotaImportada o;
    o.CertificadoNumeroSerie = c->CertificadoNumero;
    o.CertificadoSenha = c->CertificadoSenha;
    o.UF = c->UFDestino;
    o.ProxyHost = c->ProxyHost;
    o.ProxyPorta = c->ProxyPorta;
    o.ProxyUsuario = c->ProxyUsuario;
    o.ProxySenha = c->ProxySenha;
    ConfigurarWebServicesNFe(*fxNFe_, o);
    // Stored only after the component took the settings; if that step throws, opcoes_ stays empty.
    opcoes_ = o;
}

// These are copies taken at start-up, so later changes in the database do not show in them by
// themselves. Two are read again later: the company in CalcularCamposProduto and the product list
// in AtualizarProdutoBusca.
void TdtmConexao::AbrirConsultas() {
    Connection& c = *conexao_;
    Abrir(cdsEmpresa, c, QStringLiteral("Select * from TBEMPRESA where EMP_IDEMPRESA = 1"));
    Abrir(cdsCstA, c, QStringLiteral("select * from TBCSTA"));
    Abrir(cdsCstB, c, QStringLiteral("select * from TBCSTB"));
    Abrir(cdsCfop, c, QStringLiteral("select CFOP_IDCFOP from TBCFOP"));
    Abrir(cdsSitTributaria, c, QStringLiteral("select * from TBSITTRIBUTARIA"));
    Abrir(cdsUnidade, c, QStringLiteral("select * from TBUNIDADE"));
    Abrir(cdsProdutoBusca, c, kSqlProdutoBusca);
    Abrir(cdsNaturezaOp, c, QStringLiteral("select * from VW_NAT_OPERACAO_ENTRADA"));
}

void TdtmConexao::AtualizarProdutoBusca() {
    Query q(*conexao_);
    // The SQL is the one of the first load, so the refreshed table keeps the same columns.
    q.SetSQL(kSqlProdutoBusca);
    AtualizarMantendoPosicao(cdsProdutoBusca, q);
}

// gen_id moves the sequence on by 1 and returns the new value. Sequences stand outside
// transactions: a number drawn is not given back by a rollback, so gaps are normal, and two users
// do not draw the same one. The name is joined in as text because a parameter cannot stand for a
// generator; the callers pass constants. RDB$DATABASE has exactly one row, so the select yields
// one value and draws one number.
qint64 TdtmConexao::Gerador(const QString& nome) {
    Query q(*conexao_);
    q.SetSQL(QStringLiteral("Select gen_id(") + nome + QStringLiteral(", 1) from RDB$DATABASE"));
    q.Open();
    // The callers take a negative value as failure and raise an error of their own for the key
    // they were drawing.
    if (q.Eof())
        return -1;
    const qint64 valor = q.Fields(0).AsLargeInt();
    q.Close();
    return valor;
}

int TdtmConexao::GerarCodigoNotaFiscal() {
    // An error of the query itself is rethrown with the message for the note's key, so the user
    // learns which step failed.
    try {
        const qint64 v = Gerador(QStringLiteral("GEN_TBNFENTRADA_ID"));
        if (v < 0)
            throw DbError(QStringLiteral("GEN_TBNFENTRADA_ID"));
        return int(v);
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kCodigoNotaFiscal.arg(e.Mensagem()));
    }
}

int TdtmConexao::GerarCodigoProduto(bool balanca) {
    // The flag chooses between two sequences, so the two kinds of product are numbered
    // independently.
    const QString nome =
        balanca ? QStringLiteral("GEN_PRODBALANCA_ID") : QStringLiteral("GEN_PRODNORMAL_ID");
    const qint64 v = Gerador(nome);
    if (v < 0)
        throw DbError(m::kCodigoProduto.arg(nome));
    return int(v);
}

qint64 TdtmConexao::GerarCodigoGrade() {
    // The grade table's own sequence: a second one for the same key would collide.
    const QString nome = QStringLiteral("GEN_TB_PRODUTO_GRADE_ID");
    const qint64 v = Gerador(nome);
    if (v < 0)
        throw DbError(m::kCodigoGrade.arg(nome));
    return v;
}

int TdtmConexao::GerarCodigoFornecedor() {
    const qint64 v = Gerador(QStringLiteral("GEN_TBFORNECEDOR_ID"));
    if (v < 0)
        throw DbError(m::kCodigoFornecedor);
    return int(v);
}

// A note counts as entered when supplier, number and series all agree among the documents of type
// '55'. The same number under another series or from another supplier is a different note.
bool TdtmConexao::NotaFiscalJaLancada(int fornecedor, int numero, const QString& serie) {
    Query q(*conexao_);
    q.SetSQL(QStringLiteral(
        "select first 1 NFE_IDNFENTRADA from TBNFENTRADA where NFE_IDFORNECEDOR = :FORNECEDOR "
        "and NFE_IDTIPODOCUMENTO = '55' and NFE_NUMERO = :NUMERO and NFE_SERIE = :SERIE"));
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(fornecedor);
    q.ParamByName(QStringLiteral("NUMERO")).SetValue(numero);
    LigarTexto(q, QStringLiteral("SERIE"), serie);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

QString TdtmConexao::GetNomeCidade(int codigoIBGE) {
    Query q(*conexao_);
    q.SetSQL(QStringLiteral("Select CID_DESCRICAO from TBCIDADE where CID_CODIBGE = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetValue(codigoIBGE);
    q.Open();
    // An unknown city code is an error here, unlike the supplier search below, which answers 0 for
    // no match.
    if (q.Eof())
        throw DbError(m::kCidade);
    const QString nome = q.Fields(0).AsString();
    q.Close();
    return nome;
}

int TdtmConexao::GetCodigoFornecedor(const QString& documento) {
    const QString normalizado = registrations::NormalizarDocumentoFornecedor(documento);
    // Stopped early, because an empty document could otherwise match suppliers registered without
    // one.
    if (normalizado.isEmpty())
        return 0;
    Query q(*conexao_);
    // Both sides are normalised, the argument in code and the column by an SQL expression, so the
    // stored form need not equal the one in the note. If several suppliers share the document, the
    // lowest id wins.
    q.SetSQL(QStringLiteral("Select first 1 FOR_IDFORNECEDOR from TBFORNECEDOR where ") +
             registrations::ExpressaoDocumentoFornecedor(QStringLiteral("FOR_CNPJCPF")) +
             QStringLiteral(" = :DOCUMENTO order by FOR_IDFORNECEDOR"));
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetValue(normalizado);
    q.Open();
    const int id = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return id;
}

// Tries the barcode, then the supplier's own code, then the reference, and stops at the first hit;
// with PesquisaSomentePorReferencia on, only the reference is tried. It writes just the id,
// description, CST, CSOSN and NCM, so quantities and values the caller already put into the record
// stay.
void TdtmConexao::GetProduto(int fornecedor, const QString& ean, const QString& codigo,
                             TProduto& produto) {
    try {
        const QString referencia = codigo.trimmed();
        // Each statement is prepared once for the run: a note reads one product per line.
        const auto buscar = [&](std::unique_ptr<Query>& preparada, const QString& sql,
                                auto&& ligar) {
            Query& q = Preparada(preparada, sql);
            ligar(q);
            q.Open();
            // Without a row the record is left untouched and the next search can have its turn.
            // The query is closed on both paths, because the same statement is opened again for
            // the next line.
            if (q.Eof()) {
                q.Close();
                return false;
            }
            produto.IdProduto = q.FieldByName(QStringLiteral("PROD_IDPRODUTO")).AsInteger();
            produto.Descricao = q.FieldByName(QStringLiteral("PROD_DESCRICAO")).AsString();
            produto.CST = q.FieldByName(QStringLiteral("PROD_IDCSTB")).AsString().trimmed();
            produto.CSOSN = q.FieldByName(QStringLiteral("PROD_CSOSN")).AsString().trimmed();
            produto.NCM = q.FieldByName(QStringLiteral("PROD_CODNCM")).AsString().trimmed();
            q.Close();
            return true;
        };
        const auto porReferencia = [&] {
            return buscar(produtoReferencia_, kProdutoPorReferencia, [&](Query& q) {
                LigarTexto(q, QStringLiteral("PAR_REFERENCIA"), referencia);
            });
        };
        bool achou = false;
        if (chaves_.PesquisaSomentePorReferencia) {
            achou = porReferencia();
        } else {
            // The chain of || stops at the first hit, so a later search cannot overwrite the
            // fields of an earlier one.
            achou = buscar(produtoEan_, kProdutoPorEan,
                           [&](Query& q) { LigarTexto(q, QStringLiteral("PAR_EAN"), ean); }) ||
                    buscar(produtoCodigo_, kProdutoPorCodigo,
                           [&](Query& q) {
                               q.ParamByName(QStringLiteral("PAR_FORNECEDOR")).SetValue(fornecedor);
                               // The same limit of 20 applies when the code is stored, so a code
                               // of 25 characters is looked up by the 20 that were saved.
                               LigarTexto(q, QStringLiteral("PAR_CODFORNECEDOR"), codigo.left(20));
                           }) ||
                    porReferencia();
        }
        if (!achou) {
            // No match is a normal outcome, told by id 0 and the fixed description. The codes are
            // cleared so that those of a product read earlier into the same record do not carry
            // over.
            produto.IdProduto = 0;
            produto.Descricao = m::kProdutoNaoCadastrado;
            produto.NCM.clear();
            produto.CST.clear();
            produto.CSOSN.clear();
        }
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kBuscarProduto.arg(e.Mensagem()));
    }
}

TLista& TdtmConexao::GetItensGrade(int produto) {
    // The result is a member refilled on each call, so a reference kept from an earlier product
    // shows the rows of the latest one. A caller that needs both must copy.
    fLista_.Clear();
    Query& q = Preparada(
        grade_, QStringLiteral("select ID_GRADE, ID_PRODUTO, COR, TAMANHO from TB_PRODUTO_GRADE "
                               "where ID_PRODUTO = :PRODUTO"));
    q.ParamByName(QStringLiteral("PRODUTO")).SetValue(produto);
    // New expects the size before the colour, so column 3 (TAMANHO) is passed ahead of column 2
    // (COR).
    for (q.Open(); !q.Eof(); q.Next())
        fLista_.New(q.Fields(0).AsInteger(), q.Fields(1).AsInteger(), q.Fields(3).AsString(),
                    q.Fields(2).AsString());
    q.Close();
    return fLista_;
}

// Commit is reached only when escrever returns; if it throws, the commit is skipped and the
// exception goes on to the caller. The NaTransacao methods start no transaction themselves and are
// meant to run inside escrever.
template <typename F>
void TdtmConexao::CurtaTransacao(F&& escrever) {
    platform::db::WriteTransaction t(*conexao_);
    t.Start();
    escrever();
    t.Commit();
}

platform::db::Query& TdtmConexao::Preparada(std::unique_ptr<Query>& q, const QString& sql) {
    // The SQL is read and prepared only for an empty slot, so each slot must stay with one
    // statement. Parameters keep nothing useful from the previous line and are bound again before
    // each run.
    if (!q) {
        q = std::make_unique<Query>(*conexao_);
        q->SetSQL(sql);
        q->Prepare();
    }
    return *q;
}

// Inserts or updates the note's supplier and returns its id. Unlike the other writes, it shows an
// EErro to the user itself and returns -1 instead of throwing, so the caller has to test the
// result.
int TdtmConexao::AtualizarFornecedor(const TFornecedor& f) {
    try {
        int id = GerarCodigoFornecedor();
        // A positive id marks a supplier already registered; it replaces the drawn number, and the
        // statement then updates that row.
        const bool conhecido = f.IdFornecedor > 0;
        if (conhecido)
            id = f.IdFornecedor;
        const QString documento = platform::fxutil::DigitosDocumento(f.CnpjCpf.toUpper());
        CurtaTransacao([&] {
            Query q(*conexao_);
            q.SetSQL(kFornecedorNota);
            q.ParamByName(QStringLiteral("ID")).SetValue(id);
            // Eleven characters are the length of a CPF, which makes the supplier a person ('F').
            // Other lengths give 'J', the 14 of a CNPJ among them.
            q.ParamByName(QStringLiteral("TIPO"))
                .SetValue(documento.size() == 11 ? QStringLiteral("F") : QStringLiteral("J"));
            // Firebird refuses a text longer than its column, so the free texts are cut first: a
            // company name of 60 characters is stored as its first 50.
            LigarTexto(q, QStringLiteral("RAZAO"), Corte(f.RazaoSocial, 50));
            LigarTexto(q, QStringLiteral("FANTASIA"), Corte(f.NomeFantasia, 50));
            LigarTexto(q, QStringLiteral("DOCUMENTO"), documento);
            LigarTexto(q, QStringLiteral("IE"), SoDigitos(f.IeRg));
            LigarTexto(q, QStringLiteral("ENDERECO"), Corte(f.Endereco, 50));
            LigarTexto(q, QStringLiteral("NUMERO"), Corte(f.Numero, 10));
            LigarTexto(q, QStringLiteral("COMPLEMENTO"), Corte(f.Complemento, 30));
            LigarTexto(q, QStringLiteral("BAIRRO"), Corte(f.Bairro, 30));
            LigarTexto(q, QStringLiteral("CIDADE"), Corte(f.Cidade, 30));
            LigarTexto(q, QStringLiteral("UF"), Corte(f.Uf.trimmed(), 2));
            LigarTexto(q, QStringLiteral("CEP"), SoDigitos(f.Cep));
            q.ExecSQL();
            // Written only for a new supplier, so terms already changed for a known one survive
            // the import. Being in the same transaction, they are committed together with the
            // supplier's row or not at all.
            if (!conhecido)
                conexao_->ExecSQL(kTermosNovoFornecedor, {id});
            // A phone without digits writes nothing, so a number stored earlier is not blanked.
            const QString fone = SoDigitos(f.Telefone.trimmed());
            if (!fone.isEmpty())
                conexao_->ExecSQL(kTelefoneFornecedor, {id, fone.left(20)});
        });
        return id;
    } catch (const platform::base::EErro& e) {
        framework::TMensagemControl::ShowErro(m::kCadastroFornecedor.arg(e.Mensagem()), true);
    }
    return -1;
}

// Expects the caller to have started the transaction. A missing product, supplier or code is
// passed over in silence, as there is nothing to link.
void TdtmConexao::CodigoFornecedorNaTransacao(int produto, int fornecedor, const QString& codigo) {
    const QString c = codigo.trimmed();
    if (produto <= 0 || fornecedor <= 0 || c.isEmpty())
        return;
    // With no matching clause the primary key decides between update and insert, so importing the
    // same link again does not fail as a duplicate.
    Query& q = Preparada(codigoFornecedor_,
                         QStringLiteral("update or insert into TBCODFORNECEDOR "
                                        "(PRCF_IDFORNECEDOR, PRCF_IDPRODUTO, PRCF_CODIGO) "
                                        "values (:FORNECEDOR, :PRODUTO, :CODIGO)"));
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(fornecedor);
    q.ParamByName(QStringLiteral("PRODUTO")).SetValue(produto);
    LigarTexto(q, QStringLiteral("CODIGO"), c.left(20));
    q.ExecSQL();
}

// Returns 0 when the barcode belongs to this product, was just given to it or is not usable, and
// otherwise the id of the product that already owns it. If product 7 owns the barcode and product
// 5 is passed, the result is 7 and nothing is written. It runs inside the caller's transaction.
int TdtmConexao::EanNaTransacao(int produto, const QString& ean) {
    // A note may carry words or nothing in place of a barcode; what is not a positive number is
    // not registered.
    if (produto <= 0 || !NumeroPositivo(ean.trimmed()))
        return 0;
    Query& dono = Preparada(
        eanDono_, QStringLiteral("select EAN_IDPRODUTO from TBEAN where EAN_CODEAN = :EAN"));
    Query& inserir =
        Preparada(ean_, QStringLiteral("insert into TBEAN (EAN_CODEAN, EAN_IDPRODUTO, "
                                       "EAN_IDUNIDADE, EAN_MULTIPLICADOR) values (:EAN, :PRODUTO, "
                                       "'UN', 1)"));
    dono.ParamByName(QStringLiteral("EAN")).SetValue(ean);
    dono.Open();
    const int atual = dono.Eof() ? 0 : dono.Fields(0).AsInteger();
    dono.Close();
    // The insert runs only for a barcode without an owner, so an existing link is not moved to
    // another product.
    if (atual == 0) {
        inserir.ParamByName(QStringLiteral("EAN")).SetValue(ean);
        inserir.ParamByName(QStringLiteral("PRODUTO")).SetValue(produto);
        inserir.ExecSQL();
        return 0;
    }
    return atual == produto ? 0 : atual;
}

void TdtmConexao::ReativarNaTransacao(int produto) {
    // An invalid product is an error here, while the two steps above skip it. In
    // RegistrarProdutoLinha this step comes first, so the throw ends the line before anything is
    // written.
    if (produto <= 0)
        throw DbError(m::kProdutoInvalido.arg(produto));
    Query& q = Preparada(reativar_, QStringLiteral("update TBPRODUTO set PROD_ATIVO = 'S' "
                                                   "where PROD_IDPRODUTO = :PRODUTO"));
    q.ParamByName(QStringLiteral("PRODUTO")).SetValue(produto);
    q.ExecSQL();
}

void TdtmConexao::CadastrarCodigoFornecedor(int produto, int fornecedor, const QString& codigo) {
    // Repeats the test of the inner step so that a call with nothing to write opens no
    // transaction.
    if (produto <= 0 || fornecedor <= 0 || codigo.trimmed().isEmpty())
        return;
    try {
        CurtaTransacao([&] { CodigoFornecedorNaTransacao(produto, fornecedor, codigo); });
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kCadastroCodigoFornecedor.arg(e.Mensagem()));
    }
}

int TdtmConexao::CadastrarEan(int produto, const QString& ean) {
    // Tested ahead of the transaction as well, since an unusable barcode needs none.
    if (produto <= 0 || !NumeroPositivo(ean.trimmed()))
        return 0;
    try {
        int outro = 0;
        // The owner's id leaves the lambda through the captured variable, because CurtaTransacao
        // returns nothing.
        CurtaTransacao([&] { outro = EanNaTransacao(produto, ean); });
        return outro;
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kCadastroEan.arg(e.Mensagem()));
    }
}

void TdtmConexao::ReativarProduto(int produto) {
    // Stands before the try, so its message reaches the caller as it is, without the reactivation
    // text wrapped around it.
    if (produto <= 0)
        throw DbError(m::kProdutoInvalido.arg(produto));
    try {
        CurtaTransacao([&] { ReativarNaTransacao(produto); });
    } catch (const platform::base::EErro& e) {
        throw DbError(m::kReativacao.arg(e.Mensagem()));
    }
}

// Reactivates the product of a note line and, unless it is a service, registers its barcode and
// supplier code, all in one transaction: if a step throws, none is committed. A barcode owned by
// another product does not stop the line; the supplier code is still saved and the owner's id is
// returned for the caller to deal with. Errors pass through without a message added here.
int TdtmConexao::RegistrarProdutoLinha(int produto, bool servico, const QString& ean,
                                       int fornecedor, const QString& codigo) {
    int outro = 0;
    CurtaTransacao([&] {
        ReativarNaTransacao(produto);
        if (!servico) {
            outro = EanNaTransacao(produto, ean);
            CodigoFornecedorNaTransacao(produto, fornecedor, codigo);
        }
    });
    return outro;
}

QString TdtmConexao::DescricaoProduto(int produto) {
    // toString turns a null description into an empty text.
    return conexao_
        ->ExecScalar(
            QStringLiteral("select PROD_DESCRICAO from TBPRODUTO where PROD_IDPRODUTO = ?"),
            {produto})
        .toString();
}

// Throws at the first required field that fails, naming its label, so the user sees one problem at
// a time in field order. Fields listed in camposChave are passed over, compared without regard to
// case. Fields that are not numeric must be neither null nor empty, but a text of spaces passes.
void TdtmConexao::ValidarCamposObrigatorios(const MemoryTable& tabela,
                                            const QStringList& camposChave) {
    for (int i = 0; i < tabela.FieldCount(); ++i) {
        const platform::db::MemoryField& campo = tabela.FieldDef(i);
        if (!campo.required || camposChave.contains(campo.name, Qt::CaseInsensitive))
            continue;
        const QVariant v = tabela.Value(campo.name);
        if (Numerico(campo.type)) {
            // The tag sets how strict a numeric field is. Tag 1 accepts whatever is not null, tag
            // 2 needs at least 0, and other tags need more than 0. So 0 passes with tags 1 and 2
            // and fails without a tag, while -1 passes with tag 1 alone.
            if (campo.tag == 1) {
                if (v.isNull())
                    throw DbError(m::kCampoObrigatorio.arg(campo.Label()));
            } else if (campo.tag == 2) {
                if (v.isNull() || NumeroDe(v) < 0)
                    throw DbError(m::kCampoMaiorOuIgualZero.arg(campo.Label()));
            } else if (v.isNull() || NumeroDe(v) <= 0) {
                throw DbError(m::kCampoMaiorQueZero.arg(campo.Label()));
            }
        } else if (v.isNull() || v.toString().isEmpty()) {
            throw DbError(m::kCampoObrigatorio.arg(campo.Label()));
        }
    }
}

// Runs each time the component reports a status, through the handler set in the constructor.
// Status 0 closes the wait window, which ends what the earlier statuses opened.
void TdtmConexao::FxNFeStatusChange() {
    const int status = int(fxNFe_->Status());
    if (status == 0) {
        framework::TMensagemControl::FecharAguardar();
    } else {
        const QString texto = TextoEsperaNFe(status);
        // A status without a text neither opens nor closes the window, so the last message stays
        // until status 0.
        if (!texto.isEmpty())
            framework::TMensagemControl::ShowAguardar(texto);
    }
    // Lets the wait window paint while the NF-e call still holds the thread. Other queued events
    // run here too, so their handlers can be entered in the middle of that call.
    QCoreApplication::processEvents();
}

// Gathers the company's rates and the product's amounts, hands them to CalcularCustoProduto and
// writes the figures back into the calc_ fields of the same record. The arithmetic is not done
// here, and the input fields are left unchanged.
void TdtmConexao::CalcularCamposProduto(MemoryTable& produto) {
    // Read again on each call, so a rate changed since start-up counts at once. This also replaces
    // the contents of cdsEmpresa for its other readers.
    Abrir(cdsEmpresa, *conexao_, QStringLiteral("Select * from TBEMPRESA where EMP_IDEMPRESA = 1"));
    products::TPoliticaCustoProduto politica;
    politica.Regime = cdsEmpresa.Value(QStringLiteral("EMP_REGIMETRIBUTARIO")).toString().trimmed();
    politica.PIS = Dinheiro(cdsEmpresa.Value(QStringLiteral("EMP_ALIQPIS")));
    politica.COFINS = Dinheiro(cdsEmpresa.Value(QStringLiteral("EMP_ALIQCOFINS")));
    politica.Simples = Dinheiro(cdsEmpresa.Value(QStringLiteral("EMP_ALIQSIMPLES")));
    politica.CustoFixo = Dinheiro(cdsEmpresa.Value(QStringLiteral("EMP_CUSTOFIXO")));
    // All amounts pass through Dinheiro, so an empty field enters the calculation as 0.
    const auto valor = [&](const char* campo) {
        return Dinheiro(produto.Value(QString::fromLatin1(campo)));
    };
    // Pairs an amount with its type field: the second member is true only when the type is "P",
    // and an empty or different type gives false.
    const auto item = [&](const char* tipo, const char* campo) {
        return products::TItemCustoProduto{
            valor(campo),
            produto.Value(QString::fromLatin1(tipo)).toString().trimmed() == QStringLiteral("P")};
    };
    products::TEntradaFormacaoPreco e;
    e.ValorCompra = valor("PROD_VLRCOMPRA");
    e.ValorVenda = valor("PROD_VLRUNITARIO");
    e.Margem = valor("PROD_VLRMARGEM");
    e.AliquotaICMS = valor("PROD_ICMS");
    e.ValorICMSST = valor("PROD_VLICMSST");
    e.ValorDIFAL = valor("PROD_VLDIFAL");
    e.ValorFCP = valor("PROD_VLFCP");
    e.IPI = item("PROD_TPIPI", "PROD_VLRIPI");
    e.Despesa = item("PROD_TPDESPESA", "PROD_VLRDESPESA");
    e.Frete = item("PROD_TPFRETE", "PROD_VLRFRETE");
    e.Encargo = item("PROD_TPENCARGO", "PROD_VLRENCARGO");
    e.Desconto = item("PROD_TPDESCONTO", "PROD_VLRDESCONTO");
    e.Bonificacao = item("PROD_TPBONIFICACAO", "PROD_VLRBONIFICACAO");
    const TFigurasCustoProduto f = CalcularCustoProduto(politica, e);
    // Each figure stands beside the field that receives it, so a further calculated field takes
    // one more row here.
    const struct {
        const char* campo;
        double valor;
    } calculados[] = {
        {"calc_VlrPis", f.VlrPis},
        {"calc_VlrCofins", f.VlrCofins},
        {"calc_VlrICMS", f.VlrICMS},
        {"calc_CustoMaisImpostos", f.CustoMaisImpostos},
        {"calc_CustoTotal", f.CustoTotal},
        {"calc_PMZ", f.PMZ},
        {"calc_CustoOperacional", f.CustoOperacional},
        {"calc_SugestaoVenda", f.SugestaoVenda},
        {"calc_MargenReal", f.MargenReal},
    };
    // A field the table does not have is skipped, so the method also serves a table that defines
    // only some of the calc_ fields.
    for (const auto& c : calculados)
        if (produto.FieldIndex(QString::fromLatin1(c.campo)) >= 0)
            produto.SetValue(QString::fromLatin1(c.campo), c.valor);
}

}  // namespace tools::nfeimport
