/*
 * Writes one imported note into the purchase tables through a transactional connection of its own
 * and puts a copy of its XML file in a folder per month. Iniciar opens the connection and the
 * transaction; Persistir locks the supplier, clears away an earlier entry, inserts the header and
 * then the rows that hang from it, and archives the file last; Confirmar or Cancelar ends the
 * transaction. A failure leaves Persistir as an exception with the transaction still open, so the
 * caller has to roll back. Doubles pass through V and free texts through T before they are bound.
 */
#include "tools/nfeimport/note/store/gravacao_nota_importada_firedac.h"

#include "dfe/webservice/core/dist_dfe.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"

#include <fcntl.h>
#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tools::nfeimport {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Query;
namespace m = mensagens_gravacao_nota;

namespace {

// Locks the supplier's row until the transaction ends. The note itself may not exist yet and so
// offers no row to lock; the supplier is what two writers of the same note have in common.
const QString kTravarFornecedor = QStringLiteral(
    "select FOR_IDFORNECEDOR from TBFORNECEDOR where FOR_IDFORNECEDOR = :FORNECEDOR with lock");

// An earlier entry is found by supplier, model 55, number and series, not by the access key.
// TITULOS counts the payables that point to it, which TratarNotaAnterior needs besides the
// situation.
const QString kNotasAnteriores = QStringLiteral(
    "select N.NFE_IDNFENTRADA, N.NFE_SITUACAO,\r\n"
    "  (select count(*) from TBCONTAP P where P.PAG_IDNFENTRADA = N.NFE_IDNFENTRADA) as TITULOS\r\n"
    "from TBNFENTRADA N\r\n"
    "where N.NFE_IDFORNECEDOR = :FORNECEDOR and N.NFE_IDTIPODOCUMENTO = '55'\r\n"
    "  and N.NFE_NUMERO = :NUMERO and N.NFE_SERIE = :SERIE\r\n"
    "order by N.NFE_IDNFENTRADA");

const QString kExcluirNota =
    QStringLiteral("delete from TBNFENTRADA where NFE_IDNFENTRADA = :NOTA");

// NFE_XML is not among these columns: VincularXML fills it once the row exists. The model '55',
// the four 'S' flags of the ICMS base and the two SPED flags are the same for each imported note.
const QString kCabecalho = QStringLiteral(
    "insert into TBNFENTRADA (NFE_IDNFENTRADA, NFE_APRAZO, NFE_SITUACAO, NFE_IDTIPODOCUMENTO,\r\n"
    "  NFE_IDFORNECEDOR, NFE_DTEMISSAO, NFE_DTENTRADA, NFE_NUMERO, NFE_SERIE,\r\n"
    "  NFE_NATUREZAOPERACAO, NFE_BSICMSIPI, NFE_BSICMSFRETE, NFE_BSICMSDESPESAS,\r\n"
    "  NFE_BSICMSSEGURO, NFE_VLRFRETE, NFE_VLRSEGURO, NFE_VLRDESPESA, NFE_VLRIPI,\r\n"
    "  NFE_VLRBASEICMSST, NFE_VLRICMSST, NFE_VLRBASEICMS, NFE_VLRICMS, NFE_VLRDESCONTO,\r\n"
    "  NFE_VLRPRODUTO, NFE_VLRNOTAFISCAL, NFE_IDCONHECIMENTO, NFE_CHAVE, NFE_PROTOCOLO,\r\n"
    "  NFE_SPEDCONTRIBUICOES, NFE_SPEDFISCAL)\r\n"
    "values (:IDNOTA, :APRAZO, :SITUACAO, '55', :FORNECEDOR, :EMISSAO, :ENTRADA, :NUMERO,\r\n"
    "  :SERIE, :NATUREZA, 'S', 'S', 'S', 'S', :FRETE, :SEGURO, :DESPESAS, :IPI, :BASEICMSST,\r\n"
    "  :ICMSST, :BASEICMS, :ICMS, :DESCONTO, :PRODUTOS, :TOTAL, null, :CHAVE, :PROTOCOLO,\r\n"
    "  'S', 'S')");

const QString kVincularXML =
    QStringLiteral("update TBNFENTRADA set NFE_XML = :XML where NFE_IDNFENTRADA = :NOTA");

const QString kDuplicata = QStringLiteral(
    "insert into TBNFENTRADADUPLICATA (ID_NFENTRADA, NUMERO_DOCUMENTO, DT_VENCIMENTO, VALOR)\r\n"
    "values (:NOTA, :NUMERO, :VENCIMENTO, :VALOR)");

// An inactive product matches no row here, which is no error: it stays as it was and its line is
// still inserted.
const QString kTocarProduto = QStringLiteral(
    "update TBPRODUTO set PROD_SINCRONIZADO = 'N', PROD_ATIVO = 'S'\r\n"
    "where PROD_IDPRODUTO = :PRODUTO and PROD_ATIVO = 'S'");

// Two names are easy to mix up: the column NFEI_BASEICMS takes :PCBASEICMS, a percentage such as
// 90, while the parameter :BASEICMS, an amount such as 90.1, goes to NFEI_ICMS_VBC. Columns and
// values match by position, so a new column needs its value at the same place in the second list.
const QString kItem = QStringLiteral(
    "insert into TBNFENTRADAITEM (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, NFEI_IDPRODUTO,\r\n"
    "  NFEI_IDCFOP, NFEI_IDCSTA, NFEI_IDCSTB, NFEI_QUANTDIGITADA, NFEI_IDUNIDADE,\r\n"
    "  NFEI_QUANTEMBALAGEM, NFEI_QUANTIDADE, NFEI_VLRALIQUOTA, NFEI_BASEICMS,\r\n"
    "  NFEI_VLRUNITARIO, NFEI_VLRDESCONTO, NFEI_VLRIPI, NFEI_VLRBASEICMSST, NFEI_VLRICMSST,\r\n"
    "  NFEI_VLRUNITARIO_MAIS_IMPOSTOS, NFEI_VLRISENTASNTRIBUTADA, NFEI_VLROUTRAS,\r\n"
    "  NFEI_VLRSEMAPROVCREDITO, NFEI_VLRTOTAL, NFEI_NCM, NFEI_DTVENCIMENTO, NFEI_IDCSOSN,\r\n"
    "  NFEI_PIS_CST, NFEI_PIS_ALIQUOTA, NFEI_PIS_BC, NFEI_PIS_VALOR, NFEI_COFINS_CST,\r\n"
    "  NFEI_COFINS_ALIQUOTA, NFEI_COFINS_BC, NFEI_COFINS_VALOR, NFEI_PCALIQUOTAICMSST,\r\n"
    "  NFEI_ICMS_MODBC, NFEI_ICMS_PREDBC, NFEI_ICMS_VICMSDESON, NFEI_ICMS_MOTDESICMS,\r\n"
    "  NFEI_CEST, NFEI_ICMS_VBCFCPST, NFEI_ICMS_PFCPST, NFEI_ICMS_VFCPST, NFEI_ICMS_VBC,\r\n"
    "  NFEI_ICMS_VICMS, NFEI_ICMSST_PMVAST, NFEI_ICMSST_PICMSST)\r\n"
    "values (:NOTA, :NUMERO, :PRODUTO, :CFOP, :CSTA, :CSTB, :QTCOMPRA, :UNIDADE,\r\n"
    "  :QTEMBALAGEM, :QTUNITARIA, :ALIQICMS, :PCBASEICMS, :UNITARIO, :DESCONTO, :IPI,\r\n"
    "  :BASEST, :ICMSST, :UNITARIOIMPOSTOS, 0, :OUTROS, 0, :TOTAL, :NCM, :VALIDADE, :CSOSN,\r\n"
    "  :CSTPIS, :ALIQPIS, :BASEPIS, :VALORPIS, :CSTCOFINS, :ALIQCOFINS, :BASECOFINS,\r\n"
    "  :VALORCOFINS, :ALIQICMSST, :MODBC, :PREDBC, :DESONERADO, :MOTIVO, :CEST, :BASEFCPST,\r\n"
    "  :ALIQFCPST, :VALORFCPST, :BASEICMS, :VALORICMS, :MVA, :PICMSST)");

const QString kServico = QStringLiteral(
    "insert into TBNFENTRADASERVICO (NFES_IDNFENTRADA, NFES_IDITEM, NFES_IDPRODUTO,\r\n"
    "  NFES_IDCFOP, NFES_UNIDADE, NFES_QUANTIDADE, NFES_VLUNITARIO, NFES_VLTOTAL,\r\n"
    "  NFES_TIPOSERVICO, NFES_CODCIDADE, NFES_TPTRIBUTACAO, NFES_ISSQN_PCIMPOSTO,\r\n"
    "  NFES_ISSQN_VLBC, NFES_ISSQN_VLIMPOSTO, NFES_PIS_VLBASE, NFES_PIS_VLIMPOSTO,\r\n"
    "  NFES_COFINS_VLBASE, NFES_COFINS_VLIMPOSTO)\r\n"
    "values (:NOTA, :NUMERO, :PRODUTO, :CFOP, :UNIDADE, :QUANTIDADE, :UNITARIO, :TOTAL,\r\n"
    "  :TIPOSERVICO, :CIDADE, :TRIBUTACAO, :ALIQISSQN, :BASEISSQN, :VALORISSQN, :BASEPIS,\r\n"
    "  :VALORPIS, :BASECOFINS, :VALORCOFINS)");

const QString kGrade = QStringLiteral(
    "insert into TBNFENTRADA_GRADE (ID_GRADE, ID_ITEM, ID_NF, QUANTIDADE)\r\n"
    "values (:GRADE, :ITEM, :NOTA, :QUANTIDADE)");

const QString kSerie = QStringLiteral(
    "insert into TBNFENTRADA_ARMASSERIE (NFEI_IDNFENTRADA, NFEI_IDNFENTRADAITEM, TPARMA, "
    "NSERIE,\r\n"
    "  CANO, DESCRICAO)\r\n"
    "values (:NOTA, :ITEM, :TIPO, :SERIE, :CANO, :DESCRICAO)");

// Every value is rounded to three decimals before it is bound, as "0.000" in dot notation.
QVariant V(double valor) {
    // The number is rounded as text and read back: 162.34567 becomes "162.346" and then 162.346,
    // and 0.0004 becomes 0. Both steps use the dot whatever the system's locale.
    return QString::number(valor, 'f', 3).toDouble();
}

// Texts for ISO 8859-1 columns keep what the set lacks as "?".
QVariant T(const QString& texto) {
    return platform::base::TextoLatin1(texto);
}

// A date that SemData takes for none is stored as NULL instead of as a day.
void Data(Query& q, const QString& nome, const QDate& data) {
    if (SemData(data))
        q.ParamByName(nome).Clear();
    else
        q.ParamByName(nome).SetValue(data);
}

void P(Query& q, const QString& nome, const QVariant& valor) {
    q.ParamByName(nome).SetValue(valor);
}

// The lock is taken before the search for earlier entries; without it two stations could both find
// none and both insert. It belongs to the transaction, so closing the query does not release it. A
// supplier without a row is refused here, before anything is written.
void TravarFornecedor(Connection& c, int fornecedor) {
    Query q(c);
    q.SetSQL(kTravarFornecedor);
    P(q, QStringLiteral("FORNECEDOR"), fornecedor);
    q.Open();
    const bool achou = !q.Eof();
    q.Close();
    if (!achou)
        throw DbError(m::kFornecedorAusente);
}

// An earlier import of the note: replaced only when every such entry is open and has no
// payable title (closing booked its stock, cash and payables, which the cascades would leave
// behind); otherwise nothing is deleted and the write fails.
void TratarNotaAnterior(Connection& c, const TNotaImportada& nota) {
    const TCabecalhoNotaImportada& cab = nota.Cabecalho;
    QVector<int> anteriores;
    bool substituivel = true;
    {
        Query q(c);
        q.SetSQL(kNotasAnteriores);
        P(q, QStringLiteral("FORNECEDOR"), cab.IdFornecedor);
        P(q, QStringLiteral("NUMERO"), cab.Numero);
        P(q, QStringLiteral("SERIE"), T(cab.Serie));
        for (q.Open(); !q.Eof(); q.Next()) {
            anteriores.append(q.FieldByName(QStringLiteral("NFE_IDNFENTRADA")).AsInteger());
            // Trimmed because a fixed-width column can pad the value with blanks.
            if (q.FieldByName(QStringLiteral("NFE_SITUACAO")).AsString().trimmed() !=
                    QStringLiteral("A") ||
                q.FieldByName(QStringLiteral("TITULOS")).AsInteger() > 0)
                substituivel = false;
        }
        q.Close();
    }
    if (anteriores.isEmpty())
        return;
    // Asked before the suitability: without leave to replace, a closed entry too is reported as
    // already entered.
    if (!nota.SubstituirExistente)
        throw DbError(m::kNotaJaLancada);
    if (!substituivel)
        throw DbError(m::kNotaNaoSubstituivel);
    Query excluir(c);
    excluir.SetSQL(kExcluirNota);
    for (const int id : anteriores) {
        P(excluir, QStringLiteral("NOTA"), id);
        excluir.ExecSQL();
    }
}

void GravarCabecalho(Connection& c, const TCabecalhoNotaImportada& cab) {
    Query q(c);
    q.SetSQL(kCabecalho);
    P(q, QStringLiteral("IDNOTA"), cab.IdNota);
    P(q, QStringLiteral("APRAZO"), cab.APrazo ? QStringLiteral("S") : QStringLiteral("N"));
    // An entry written as "F" cannot be replaced by a later import, as TratarNotaAnterior accepts
    // only "A".
    P(q, QStringLiteral("SITUACAO"), cab.Fechada ? QStringLiteral("F") : QStringLiteral("A"));
    P(q, QStringLiteral("FORNECEDOR"), cab.IdFornecedor);
    Data(q, QStringLiteral("EMISSAO"), cab.DataEmissao);
    Data(q, QStringLiteral("ENTRADA"), cab.DataEntrada);
    P(q, QStringLiteral("NUMERO"), cab.Numero);
    P(q, QStringLiteral("SERIE"), T(cab.Serie));
    // Blanks go first and the cut to 30 characters follows, so that leading blanks do not use up
    // the room: "  COMPRA PARA COMERCIALIZACAO DE MERCADORIAS" is stored as "COMPRA PARA
    // COMERCIALIZACAO DE".
    P(q, QStringLiteral("NATUREZA"), T(cab.NaturezaOperacao.trimmed().left(30)));
    P(q, QStringLiteral("FRETE"), V(cab.Frete));
    P(q, QStringLiteral("SEGURO"), V(cab.Seguro));
    P(q, QStringLiteral("DESPESAS"), V(cab.Despesas));
    P(q, QStringLiteral("IPI"), V(cab.IPI));
    P(q, QStringLiteral("BASEICMSST"), V(cab.BaseICMSST));
    P(q, QStringLiteral("ICMSST"), V(cab.ICMSST));
    P(q, QStringLiteral("BASEICMS"), V(cab.BaseICMS));
    P(q, QStringLiteral("ICMS"), V(cab.ICMS));
    P(q, QStringLiteral("DESCONTO"), V(cab.Desconto));
    P(q, QStringLiteral("PRODUTOS"), V(cab.TotalProdutos));
    P(q, QStringLiteral("TOTAL"), V(cab.TotalNota));
    P(q, QStringLiteral("CHAVE"), T(cab.Chave));
    P(q, QStringLiteral("PROTOCOLO"), T(cab.Protocolo));
    q.ExecSQL();
}

void VincularXML(Connection& c, const TNotaImportada& nota) {
    Query q(c);
    q.SetSQL(kVincularXML);
    // The XML's own UTF-8 bytes: a conversion would break its signature.
    P(q, QStringLiteral("XML"), purchasing::BytesXMLDistribuido(nota.Xml));
    P(q, QStringLiteral("NOTA"), nota.Cabecalho.IdNota);
    q.ExecSQL();
    // An update that matches no row is no SQL error, so the count is what shows that the header
    // row is missing.
    if (q.RowsAffected() != 1)
        throw DbError(m::kXMLNaoVinculado);
}

// Each row is bound with the note id it carries itself, here and in the other child rows; those
// ids must equal Cabecalho.IdNota, and nothing in this writer compares them.
void GravarDuplicatas(Connection& c, const TNotaImportada& nota) {
    if (nota.Duplicatas.isEmpty())
        return;
    Query q(c);
    q.SetSQL(kDuplicata);
    for (const TDuplicataNotaImportada& d : nota.Duplicatas) {
        P(q, QStringLiteral("NOTA"), d.IdNota);
        P(q, QStringLiteral("NUMERO"), T(d.NumeroDocumento));
        Data(q, QStringLiteral("VENCIMENTO"), d.Vencimento);
        P(q, QStringLiteral("VALOR"), V(d.Valor));
        q.ExecSQL();
    }
}

// Sets each parameter of kItem. GravarLinhas reuses the query from line to line, so a parameter
// left out here could keep the value of the line before.
void BindMercadoria(Query& q, const TMercadoriaNotaImportada& i) {
    P(q, QStringLiteral("NOTA"), i.IdNota);
    P(q, QStringLiteral("NUMERO"), i.Numero);
    P(q, QStringLiteral("PRODUTO"), i.IdProduto);
    P(q, QStringLiteral("CFOP"), i.CFOP);
    P(q, QStringLiteral("CSTA"), i.CSTA);
    P(q, QStringLiteral("CSTB"), T(i.CSTB));
    P(q, QStringLiteral("QTCOMPRA"), V(i.QuantidadeCompra));
    P(q, QStringLiteral("UNIDADE"), T(i.Unidade));
    P(q, QStringLiteral("QTEMBALAGEM"), V(i.QuantidadeEmbalagem));
    P(q, QStringLiteral("QTUNITARIA"), V(i.QuantidadeUnitaria));
    P(q, QStringLiteral("ALIQICMS"), V(i.AliquotaICMS));
    P(q, QStringLiteral("PCBASEICMS"), V(i.PercentualBaseICMS));
    P(q, QStringLiteral("UNITARIO"), V(i.ValorUnitario));
    P(q, QStringLiteral("DESCONTO"), V(i.Desconto));
    P(q, QStringLiteral("IPI"), V(i.IPI));
    P(q, QStringLiteral("BASEST"), V(i.BaseST));
    P(q, QStringLiteral("ICMSST"), V(i.ICMSST));
    P(q, QStringLiteral("UNITARIOIMPOSTOS"), V(i.ValorUnitarioComImpostos));
    P(q, QStringLiteral("OUTROS"), V(i.ValorOutros));
    P(q, QStringLiteral("TOTAL"), V(i.ValorTotal));
    P(q, QStringLiteral("NCM"), T(i.NCM));
    Data(q, QStringLiteral("VALIDADE"), i.Validade);
    // The CSOSN is stored only when UsaCSOSN says so: a line holding "102" with the flag off gets
    // NULL.
    if (i.UsaCSOSN)
        P(q, QStringLiteral("CSOSN"), T(i.CSOSN));
    else
        q.ParamByName(QStringLiteral("CSOSN")).Clear();
    P(q, QStringLiteral("CSTPIS"), T(i.CSTPIS));
    P(q, QStringLiteral("ALIQPIS"), V(i.AliquotaPIS));
    P(q, QStringLiteral("BASEPIS"), V(i.BasePIS));
    P(q, QStringLiteral("VALORPIS"), V(i.ValorPIS));
    P(q, QStringLiteral("CSTCOFINS"), T(i.CSTCOFINS));
    P(q, QStringLiteral("ALIQCOFINS"), V(i.AliquotaCOFINS));
    P(q, QStringLiteral("BASECOFINS"), V(i.BaseCOFINS));
    P(q, QStringLiteral("VALORCOFINS"), V(i.ValorCOFINS));
    P(q, QStringLiteral("ALIQICMSST"), V(i.AliquotaICMSST));
    P(q, QStringLiteral("MODBC"), i.ModalidadeBaseICMS);
    P(q, QStringLiteral("PREDBC"), V(i.ReducaoBaseICMS));
    P(q, QStringLiteral("DESONERADO"), V(i.ICMSDesonerado));
    P(q, QStringLiteral("MOTIVO"), i.MotivoDesoneracao);
    P(q, QStringLiteral("CEST"), T(i.CEST));
    P(q, QStringLiteral("BASEFCPST"), V(i.BaseFCPST));
    P(q, QStringLiteral("ALIQFCPST"), V(i.AliquotaFCPST));
    P(q, QStringLiteral("VALORFCPST"), V(i.ValorFCPST));
    P(q, QStringLiteral("BASEICMS"), V(i.BaseICMS));
    P(q, QStringLiteral("VALORICMS"), V(i.ValorICMS));
    P(q, QStringLiteral("MVA"), V(i.PercentualMVA));
    P(q, QStringLiteral("PICMSST"), V(i.PercentualICMSST));
}

void BindServico(Query& q, const TServicoNotaImportada& s) {
    P(q, QStringLiteral("NOTA"), s.IdNota);
    P(q, QStringLiteral("NUMERO"), s.Numero);
    P(q, QStringLiteral("PRODUTO"), s.IdProduto);
    P(q, QStringLiteral("CFOP"), s.CFOP);
    P(q, QStringLiteral("UNIDADE"), T(s.Unidade));
    P(q, QStringLiteral("QUANTIDADE"), V(s.Quantidade));
    P(q, QStringLiteral("UNITARIO"), V(s.ValorUnitario));
    P(q, QStringLiteral("TOTAL"), V(s.Total));
    P(q, QStringLiteral("TIPOSERVICO"), s.TipoServico);
    P(q, QStringLiteral("CIDADE"), s.Cidade);
    P(q, QStringLiteral("TRIBUTACAO"), T(s.Tributacao));
    P(q, QStringLiteral("ALIQISSQN"), V(s.AliquotaISSQN));
    P(q, QStringLiteral("BASEISSQN"), V(s.BaseISSQN));
    P(q, QStringLiteral("VALORISSQN"), V(s.ValorISSQN));
    P(q, QStringLiteral("BASEPIS"), V(s.BasePIS));
    P(q, QStringLiteral("VALORPIS"), V(s.ValorPIS));
    P(q, QStringLiteral("BASECOFINS"), V(s.BaseCOFINS));
    P(q, QStringLiteral("VALORCOFINS"), V(s.ValorCOFINS));
}

// Goes through the lines in order, with one query for the products and one for each kind of line.
// EhServico decides which half of the line counts: a service goes to TBNFENTRADASERVICO, goods to
// TBNFENTRADAITEM, and the other half is not read. The product is marked as not synchronised in
// both cases.
void GravarLinhas(Connection& c, const TNotaImportada& nota) {
    Query tocar(c);
    tocar.SetSQL(kTocarProduto);
    Query item(c);
    item.SetSQL(kItem);
    Query servico(c);
    servico.SetSQL(kServico);
    for (const TLinhaNotaImportada& l : nota.Linhas) {
        P(tocar, QStringLiteral("PRODUTO"),
          l.EhServico ? l.Servico.IdProduto : l.Mercadoria.IdProduto);
        tocar.ExecSQL();
        if (l.EhServico) {
            BindServico(servico, l.Servico);
            servico.ExecSQL();
        } else {
            BindMercadoria(item, l.Mercadoria);
            item.ExecSQL();
        }
    }
}

void GravarGrades(Connection& c, const TNotaImportada& nota) {
    if (nota.Grades.isEmpty())
        return;
    Query q(c);
    q.SetSQL(kGrade);
    for (const TGradeNotaImportada& g : nota.Grades) {
        P(q, QStringLiteral("GRADE"), g.IdGrade);
        // ID_ITEM holds the line's number within the note, not an id of its own, so note and
        // number together tie the row to its line.
        P(q, QStringLiteral("ITEM"), g.NumeroItem);
        P(q, QStringLiteral("NOTA"), g.IdNota);
        P(q, QStringLiteral("QUANTIDADE"), V(g.Quantidade));
        q.ExecSQL();
    }
}

void GravarSeries(Connection& c, const TNotaImportada& nota) {
    if (nota.Series.isEmpty())
        return;
    Query q(c);
    q.SetSQL(kSerie);
    for (const TSerieNotaImportada& s : nota.Series) {
        P(q, QStringLiteral("NOTA"), s.IdNota);
        P(q, QStringLiteral("ITEM"), s.NumeroItem);
        P(q, QStringLiteral("TIPO"), QString::number(s.Tipo));
        P(q, QStringLiteral("SERIE"), T(s.NumeroSerie));
        P(q, QStringLiteral("CANO"), T(s.Cano));
        P(q, QStringLiteral("DESCRICAO"), T(s.Descricao));
        q.ExecSQL();
    }
}

// The code comes as an argument rather than from errno because some callers close or unlink first,
// and those calls may change errno.
[[noreturn]] void ErroSistema(int codigo) {
    throw EArquivoNotaImportada(QString::fromLocal8Bit(std::strerror(codigo)));
}

// The whole file, or the system's error of the read.
QByteArray LerArquivo(const std::filesystem::path& caminho) {
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        ErroSistema(errno);
    QByteArray dados;
    // Reads in blocks of 64 KiB until read returns 0, without asking for the size beforehand; an
    // empty file gives an empty array.
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0) {
            // A signal interrupted the call before any byte was read: the same read is tried
            // again.
            if (errno == EINTR)
                continue;
            const int erro = errno;
            ::close(fd);
            ErroSistema(erro);
        }
        if (n == 0)
            break;
        dados.append(bloco, n);
    }
    ::close(fd);
    return dados;
}

// The bytes to a new temporary file in the folder; its path.
std::filesystem::path GravarTemporario(const std::filesystem::path& pasta, const QString& nome,
                                       const QByteArray& dados) {
    // The temporary file lies in the destination folder because a hard link cannot cross file
    // systems. The six X are replaced by mkstemp, which creates a file that did not exist, so two
    // writers do not share one; the leading dot hides it from plain listings.
    std::string modelo = (pasta / ("." + nome.toStdString() + ".XXXXXX")).string();
    const int fd = ::mkstemp(modelo.data());
    if (fd < 0)
        ErroSistema(errno);
    const std::filesystem::path temporario(modelo);
    qsizetype escrito = 0;
    int erro = 0;
    while (escrito < dados.size()) {
        // write may take fewer bytes than offered; the next turn starts behind the bytes already
        // taken.
        const ssize_t n = ::write(fd, dados.constData() + escrito, size_t(dados.size() - escrito));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            erro = errno;
            break;
        }
        escrito += n;
    }
    // The bytes must be on the disk before the final name points to them, or a crash could leave
    // that name on an incomplete file.
    if (erro == 0 && ::fsync(fd) != 0)
        erro = errno;
    // close can report a write error too, but the first error is the one kept.
    if (::close(fd) != 0 && erro == 0)
        erro = errno;
    if (erro != 0) {
        ::unlink(temporario.c_str());
        ErroSistema(erro);
    }
    return temporario;
}

}  // namespace

void ArquivarXMLNotaImportada(const QString& diretorioNFe, const QString& chave,
                              const QString& arquivoOrigem, const QDate& dia) {
    namespace fs = std::filesystem;
    // One folder per month: 2 March 2027 gives NFe_RECEBIDA/202703.
    const fs::path pasta = fs::path(diretorioNFe.toStdString()) / "NFe_RECEBIDA" /
                           dia.toString(QStringLiteral("yyyyMM")).toStdString();
    std::error_code ec;
    fs::create_directories(pasta, ec);
    if (ec || !fs::is_directory(pasta, ec))
        throw EArquivoNotaImportada(m::kDiretorioBackup);
    // The key names the file: only the access key's own shape may, so nothing leaves the
    // month's folder.
    if (!dfe::ChaveAcessoBemFormada(chave))
        throw EArquivoNotaImportada(m::kChaveArquivo.arg(chave.left(60)));
    const QString nome = chave + QStringLiteral("-nfe.xml");
    const fs::path destino = pasta / nome.toStdString();
    const QByteArray dados = LerArquivo(fs::path(arquivoOrigem.toStdString()));
    const fs::path temporario = GravarTemporario(pasta, nome, dados);
    // link fails with EEXIST when the name is taken, where a rename would replace the file; this
    // is how an archived copy is never overwritten, even by two writers at once. The temporary
    // name can go in either case: after a successful link the file lives on under its final name.
    const int ligado = ::link(temporario.c_str(), destino.c_str());
    const int erro = ligado == 0 ? 0 : errno;
    ::unlink(temporario.c_str());
    if (ligado == 0)
        return;
    if (erro == EEXIST) {
        // An earlier import left it: the same bytes are the copy, other bytes a conflict.
        if (LerArquivo(destino) == dados)
            return;
    }
    ErroSistema(erro);
}

TGravacaoNotaImportadaFireDAC::TGravacaoNotaImportadaFireDAC(const QString& definicao,
                                                             const QString& diretorioNFe)
    : FConexao(framework::CriarConexaoTransacional(definicao)), FDiretorioNFe(diretorioNFe) {}

// An exception that leaves a destructor ends the program, so failures of the rollback or the close
// stop here.
TGravacaoNotaImportadaFireDAC::~TGravacaoNotaImportadaFireDAC() {
    try {
        if (FConexao->InTransaction())
            FConexao->Rollback();
        FConexao->Close();
    } catch (...) {
        // The link is gone: the server drops the transaction on its own.
    }
}

void TGravacaoNotaImportadaFireDAC::Iniciar() {
    FConexao->Open();
    FConexao->StartTransaction();
}

// The order carries the rules: the lock guards the search for earlier entries, their removal makes
// room for the new one, and the header exists before its XML and child rows refer to it. Nothing
// is committed here.
void TGravacaoNotaImportadaFireDAC::Persistir(const TNotaImportada& nota) {
    Connection& c = *FConexao;
    TravarFornecedor(c, nota.Cabecalho.IdFornecedor);
    TratarNotaAnterior(c, nota);
    GravarCabecalho(c, nota.Cabecalho);
    VincularXML(c, nota);
    GravarDuplicatas(c, nota);
    GravarLinhas(c, nota);
    GravarGrades(c, nota);
    GravarSeries(c, nota);
    // The file is archived last, so a failed insert leaves no copy, and a failed copy still lets
    // the caller roll back the rows. Should the commit fail afterwards, the copy stays; importing
    // the same file again in the same month accepts it, its bytes being equal. An empty
    // ArquivoOrigem means no copy.
    if (!nota.ArquivoOrigem.isEmpty())
        ArquivarXMLNotaImportada(FDiretorioNFe, nota.Cabecalho.Chave, nota.ArquivoOrigem,
                                 QDate::currentDate());
}

// A failure here does not prove that nothing was written: the server may have committed and only
// its answer got lost.
void TGravacaoNotaImportadaFireDAC::Confirmar() {
    FConexao->Commit();
}

void TGravacaoNotaImportadaFireDAC::Cancelar() {
    FConexao->Rollback();
}

}  // namespace tools::nfeimport
