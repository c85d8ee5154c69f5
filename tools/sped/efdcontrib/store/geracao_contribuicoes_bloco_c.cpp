// Block C of the EFD Contribuições generation: the notes of the period (C100 to C190) and the
// NFC-e (C175 groups).

#include "tools/sped/efdcontrib/store/geracao_contribuicoes.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction_options.h"
#include "platform/fxutil/texto.h"
#include "tools/sped/efdcontrib/core/epc_conversoes.h"
#include "tools/sped/efdcontrib/core/fx_sped_pis_cofins.h"

#include "tools/sped/efdcontrib/store/geracao_contribuicoes_apoio.h"

namespace tools::efdcontrib {

using platform::base::Currency;
using platform::base::DateToTDateTime;
using platform::base::EErro;
using platform::db::Connection;
using platform::db::Query;
using namespace tools::sped::efdcontrib;
using namespace apoio;

// --- block C ---------------------------------------------------------------------------------

void TGeracaoContribuicoes::Bloco_C_Start() {
    Geral(QStringLiteral("Iniciando Bloco C..."), 3);
    TBloco_C& c = fx_.Bloco_C();
    // The block is declared as having data before a note or coupon is read, so this doesn't depend
    // on what the period turns out to hold.
    c.RegistroC001New()->IND_MOV = imComDados;
    // cnpj0000_ is only read here, so it has to be filled before block C starts.
    TRegistroC010& r = *c.RegistroC010New();
    r.CNPJ = cnpj0000_;
    r.IND_ESCRI = IndEscriIndividualizado;
}

namespace {

// A C170 line as read, kept until its note's lines are in item order.
struct LinhaC170 {
    // The item number as an integer, filled for own notes only and used as the sort key; the file
    // gets numItem. Sorted as text, "10" would come before "2".
    int numero = 0;
    QString numItem, codItem, descrCompl, unid, cfop, cstIcms, cstPis, cstCofins, codCta;
    // The row reader turns a null number into 0, so these flags are what tells a null from a real
    // 0. The first two are set only for own notes, which carry the product and the CFOP as
    // numbers.
    bool semProduto = true, cfopNulo = true, cstPisNulo = true, cstCofinsNulo = true;
    int produto = 0, cfopNumero = 0;
    // An outgoing line keeps its PIS and COFINS in these doubles, an incoming one in vlPis and
    // vlCofins below. Only one pair is filled per line, and montar has to choose by the same test
    // as ler.
    double qtd = 0, vlPisF = 0, vlCofinsF = 0;
    Currency vlItem, vlDesc, bcIcms, aliqIcms, vlIcms, bcSt, aliqSt, vlSt, bcIpi, aliqIpi, vlIpi,
        bcPis, aliqPis, vlPis, bcCofins, aliqCofins, vlCofins;
};

// The own notes of a group ("tipo" the condition on NFS_TIPO) as SP_SPED_PISCOFINS_NOTAS
// gives them, by issue day, series and number: only the notes' keys are sorted (the memory
// hardly grows with the period), the notes and their lines are then read by key. Plain
// readings cost far less than the procedures' one SUSPEND per row.
QString NotasProprias(const char* tipo, bool soEmitidas) {
    // Gives a derived table named d to put after "from"; the caller's statement must then set
    // DATAINI and DATAFIM. The condition in tipo has to use the alias n. The end is the day after
    // DATAFIM, exclusive: with 31 January as the last day, a note issued that day at 18:00 is
    // still below 1 February 00:00. A null NFS_SPEDCONTRIBUICOES counts as 'S'. The sort is shared
    // by the notes and their lines, which Bloco_C_Notas walks side by side.
    return QStringLiteral(
               "(select n.NFS_IDNFSAIDA as ID, n.NFS_SERIE as IDSERIE from TBNFSAIDA n "
               "where n.NFS_DTEMISSAO >= cast(:DATAINI as date) "
               "and n.NFS_DTEMISSAO < dateadd(1 day to cast(:DATAFIM as date)) "
               "and n.NFS_SITUACAO in ('E', 'C') and n.NFS_IDTIPODOCUMENTO in ('55', '01') "
               "and coalesce(n.NFS_SPEDCONTRIBUICOES, 'S') = 'S' and %1%2 "
               "order by cast(n.NFS_DTEMISSAO as date), n.NFS_SERIE, n.NFS_IDNFSAIDA) d")
        .arg(QLatin1String(tipo),
             soEmitidas ? QLatin1String(" and n.NFS_SITUACAO = 'E'") : QLatin1String());
}

// C100 of the own notes with the columns and types of SP_SPED_PISCOFINS_C100_PROPRIAS but
// its PIS and COFINS, which the generator adds up from the lines.
QString C100Proprias(const char* tipo, int operacao) {
    // Cancelled notes are included, with COD_SIT 2, as they also get a C100. There is no outer
    // "order by": the plan reads the sorted keys first and fetches each note by primary key, which
    // keeps the order of d. The plan names its indexes, so they must exist under these names. The
    // first arg() fills %1 and the second %2, which works because the text put in for %1 has no
    // markers left.
    return QStringLiteral(
               "select m.NFS_IDNFSAIDA as ID, m.NFS_SERIE as IDSERIE, %2 as IND_OPER, "
               "0 as IND_EMIT, cast('C' || m.NFS_IDCLIENTE as varchar(60)) as COD_PART, "
               "cast(m.NFS_IDTIPODOCUMENTO as varchar(2)) as COD_MOD, "
               "iif(m.NFS_SITUACAO = 'E', 0, 2) as COD_SIT, "
               "cast(m.NFS_SERIE as varchar(3)) as SER, "
               "cast(m.NFS_IDNFSAIDA as varchar(9)) as NUM_DOC, "
               "cast(trim(m.NFS_NFE_CHAVE) as varchar(44)) as CHV_NFE, "
               "cast(m.NFS_DTEMISSAO as date) as DT_DOC, "
               "coalesce(m.NFS_DTSAIDA, cast(m.NFS_DTEMISSAO as date)) as DT_E_S, "
               "cast(coalesce(m.NFS_VLRNOTAFISCAL, 0) as numeric(18, 2)) as VL_DOC, "
               "cast(coalesce(m.NFS_VLRDESCONTO, 0) as numeric(18, 2)) as VL_DESC, "
               "cast(0 as numeric(18, 2)) as VL_ABAT_NT, "
               "cast(coalesce(m.NFS_VLRPRODUTO, 0) as numeric(18, 2)) as VL_MERC, "
               "cast(coalesce(m.NFS_VLRFRETE, 0) as numeric(18, 2)) as VL_FRT, "
               "cast(coalesce(m.NFS_VLRSEGURO, 0) as numeric(18, 2)) as VL_SEG, "
               "cast(coalesce(m.NFS_VLRDESPESA, 0) as numeric(18, 2)) as VL_OUT_DA, "
               "cast(coalesce(m.NFS_VLRBASEICMS, 0) as numeric(18, 2)) as VL_BC_ICMS, "
               "cast(coalesce(m.NFS_VLRICMS, 0) as numeric(18, 2)) as VL_ICMS, "
               "cast(coalesce(m.NFS_VLRBASEST, 0) as numeric(18, 2)) as VL_BC_ICMS_ST, "
               "cast(coalesce(m.NFS_VLRST, 0) as numeric(18, 2)) as VL_ICMS_ST, "
               "cast(coalesce(m.NFS_VLRIPI, 0) as numeric(18, 2)) as VL_IPI, "
               "cast(0 as numeric(18, 2)) as VL_PIS_ST, "
               "cast(0 as numeric(18, 2)) as VL_COFINS_ST from %1 "
               "join TBNFSAIDA m on m.NFS_IDNFSAIDA = d.ID and m.NFS_SERIE = d.IDSERIE "
               "plan join (sort (d n index (IDX_TBNFSAIDA_EMISSAO)), m index (PK_TBNFSAIDA))")
        .arg(NotasProprias(tipo, false))
        .arg(operacao);
}

// The lines of the regular own notes with the columns and types of
// SP_SPED_PISCOFINS_ITENS_PROPRIA (the product and the CFOP as numbers, without the product's
// description and the CFOP's account, read once each), and the unrounded PIS and COFINS that
// make the note's C100. Each note's lines come together in the notes' order, but in the order they
// are stored: the generator puts them in item order.
QString C170Proprias(const char* tipo) {
    // Takes issued notes only, so a cancelled note has no rows here to be skipped. CST_ICMS is the
    // origin digit, '0' when null, followed by the situation: a null origin with '60' gives '060'.
    // PIS_NOTA and COFINS_NOTA repeat the tax columns without the cast to two decimals, because
    // the note's total is rounded after adding up, not line by line.
    return QStringLiteral(
               "select i.NFSI_IDNFSAIDA as ID_NF, i.NFSI_SERIE as ID_SERIE, "
               "i.NFSI_IDNFSAIDAITEM as NUM_ITEM, i.NFSI_IDPRODUTO as ID_PRODUTO, "
               "cast(i.NFSI_QUANTIDADE as numeric(18, 5)) as QTD, "
               "cast(upper(trim(i.NFSI_IDUNIDADE)) as varchar(6)) as UNID, "
               "cast(i.NFSI_VLRTOTAL as numeric(18, 2)) as VL_ITEM, "
               "cast(i.NFSI_VLRDESCONTO as numeric(18, 2)) as VL_DESC, "
               "cast(left(coalesce(cast(i.NFSI_IDCSTA as varchar(1)), '0') || "
               "coalesce(trim(i.NFSI_IDCSTB), ''), 3) as varchar(3)) as CST_ICMS, "
               "i.NFSI_IDCFOP as CFOP, "
               "cast(i.NFSI_VLRBASEICMS as numeric(18, 2)) as VL_BC_ICMS, "
               "cast(i.NFSI_VLRALIQUOTA as numeric(9, 2)) as ALIQ_ICMS, "
               "cast(i.NFSI_VLRICMS as numeric(18, 2)) as VL_ICMS, "
               "cast(i.NFSI_ST_VLRBASEICMS as numeric(18, 2)) as VL_BC_ICMS_ST, "
               "cast(i.NFSI_ST_ALIQUOTA as numeric(9, 2)) as ALIQ_ST, "
               "cast(i.NFSI_ST_VLRICMS as numeric(18, 2)) as VL_ICMS_ST, "
               "cast(i.NFSI_IPI_VLRBASE as numeric(18, 2)) as VL_BC_IPI, "
               "cast(i.NFSI_IPI_ALIQUOTA as numeric(9, 2)) as ALIQ_IPI, "
               "cast(i.NFSI_IPI_VLRIMPOSTO as numeric(18, 2)) as VL_IPI, "
               "cast(trim(i.NFSI_PIS_SITUACAO) as varchar(2)) as CST_PIS, "
               "cast(i.NFSI_PIS_VLRBASE as numeric(18, 2)) as VL_BC_PIS, "
               "cast(i.NFSI_PIS_ALIQUOTA as numeric(18, 4)) as ALIQ_PIS, "
               "cast(i.NFSI_PIS_VLRIMPOSTO as numeric(18, 2)) as VL_PIS, "
               "cast(trim(i.NFSI_COFINS_SITUACAO) as varchar(2)) as CST_COFINS, "
               "cast(i.NFSI_COFINS_VLRBASE as numeric(18, 2)) as VL_BC_COFINS, "
               "cast(i.NFSI_COFINS_ALIQUOTA as numeric(18, 4)) as ALIQ_COFINS, "
               "cast(i.NFSI_COFINS_VLRIMPOSTO as numeric(18, 2)) as VL_COFINS, "
               "i.NFSI_PIS_VLRIMPOSTO as PIS_NOTA, i.NFSI_COFINS_VLRIMPOSTO as COFINS_NOTA "
               "from %1 join TBNFSAIDAITEM i on i.NFSI_IDNFSAIDA = d.ID and "
               "i.NFSI_SERIE = d.IDSERIE "
               "plan join (sort (d n index (IDX_TBNFSAIDA_EMISSAO)), i index (PK_TBNFSAIDAITEM))")
        .arg(NotasProprias(tipo, true));
}

QString ContagemProprias(const char* tipo) {
    // Counts with the cancelled notes included, as C100Proprias returns them too and each one
    // moves the progress bar.
    return QStringLiteral("select count(*) from %1").arg(NotasProprias(tipo, false));
}

}  // namespace

// Writes one group of notes; grupo indexes the table below and must be 0, 1 or 2. Each row of the
// notes' query makes a C100, followed by the C170 of its lines. For own notes (0 and 2) the lines'
// query is opened once and moves forward together with the notes, so both must have the same order
// and period. For group 1 it is opened again for each note.
void TGeracaoContribuicoes::Bloco_C_Notas(int grupo) {
    // The own notes' lines are read for the whole period beside the notes (one reading costs
    // far less than one call per note), in the notes' order: by date, series and number, so
    // the period's lines are never sorted. The suppliers' entries still come from their
    // procedures, note by note.
    struct Grupo {
        // The progress text and its position on the general bar, then the names under which
        // Consulta is asked for the notes' and the lines' queries.
        const char* texto;
        int posicao;
        const char* notas;
        const char* itens;
    };
    static const Grupo grupos[] = {
        {"Gerando Bloco C, Nota Fiscal de Entrada de Emissão Própria...", 4, "qrRegC100EP",
         "qrRegC170EPPeriodo"},
        {"Gerando Bloco C, Nota Fiscal de Entrada de Emissão de Terceiros...", 5, "qrRegC100E",
         "qrRegC170E"},
        {"Gerando Bloco C, Nota Fiscal de Saida...", 6, "qrRegC100S", "qrRegC170SPeriodo"},
    };
    const Grupo& g = grupos[grupo];
    // Groups 0 and 1 are incoming. This decides the table of PIS/COFINS situations, whether the
    // ICMS situation is read, and which pair of tax fields is used.
    const bool entrada = grupo != 2;
    const bool terceiros = grupo == 1;
    const bool periodoInteiro = !terceiros;
    // "Is distinct from" also accepts a null NFS_TIPO, so a note without a type counts as
    // outgoing; "<>" would drop it. Group 1 doesn't use this condition, since its statements come
    // from the procedures.
    const char* tipo = grupo == 0 ? "n.NFS_TIPO = 'E'" : "n.NFS_TIPO is distinct from 'E'";
    // The texts hold accented letters in plain char literals, so they are decoded as UTF-8.
    Geral(QString::fromUtf8(g.texto), g.posicao);
    TBloco_C& bc = fx_.Bloco_C();

    const auto periodo = [this](Query& q) {
        q.ParamByName(QStringLiteral("DATAINI")).SetAsDate(o_.dataInicial);
        q.ParamByName(QStringLiteral("DATAFIM")).SetAsDate(o_.dataFinal);
    };
    // The count comes first because the item bar needs its maximum before the first note is
    // reported.
    Query& n = Consulta(
        (QByteArray(g.notas) + "Total").constData(),
        terceiros ? QStringLiteral(
                        "select count(*) from SP_SPED_PISCOFINS_NOTAS(:DATAINI, :DATAFIM, 1, 0, 0)")
                  : ContagemProprias(tipo));
    periodo(n);
    n.Open();
    const int total = n.Fields(0).AsInteger();
    n.Close();
    // The last argument becomes IND_OPER: 0 for the company's incoming notes, 1 for the outgoing
    // ones.
    Query& q =
        Consulta(g.notas, terceiros ? QStringLiteral("select * from SP_SPED_PISCOFINS_REG_C100_NFE("
                                                     ":DATAINI, :DATAFIM) order by DT_DOC")
                                    : C100Proprias(tipo, grupo == 0 ? 0 : 1));
    periodo(q);
    q.Open();
    Query& qi = Consulta(
        g.itens, terceiros ? QStringLiteral("select * from SP_SPED_PISCOFINS_REG_C170E(:ID_NF)")
                           : C170Proprias(tipo));
    // Opened once, before the first note, and closed after the last. The third parties' query
    // waits, as its ID_NF is known only inside the loop.
    if (periodoInteiro) {
        periodo(qi);
        qi.Open();
    }
    const Linha l(q);
    const Linha li(qi);
    // One line as read: the own notes' lines carry the product's and the CFOP's number, whose
    // description and account come from the readings of each product and CFOP once.
    const auto ler = [&] {
        LinhaC170 x;
        x.numItem = li.S("NUM_ITEM");
        // The branches follow the columns of the two statements: C170Proprias returns no COD_ITEM,
        // DESCR_COMPL or COD_CTA, and montar works them out from the product and the CFOP.
        if (!periodoInteiro) {
            x.codItem = li.S("COD_ITEM");
            x.descrCompl = li.S("DESCR_COMPL");
            x.codCta = li.T("COD_CTA");
        } else {
            x.numero = li.I("NUM_ITEM");
            x.semProduto = li.Nulo("ID_PRODUTO");
            x.produto = li.I("ID_PRODUTO");
            x.cfopNulo = li.Nulo("CFOP");
            x.cfopNumero = li.I("CFOP");
        }
        x.unid = li.S("UNID");
        // Kept as text for the record itself; for own notes cfopNumero holds the same code as the
        // key for looking up the account.
        x.cfop = li.S("CFOP");
        x.qtd = li.F("QTD");
        x.vlItem = li.M("VL_ITEM");
        x.vlDesc = li.M("VL_DESC");
        // Left empty for outgoing lines, since montar gives them a fixed situation and doesn't
        // look at this text.
        x.cstIcms = entrada ? li.S("CST_ICMS") : QString();
        x.bcIcms = li.M("VL_BC_ICMS");
        x.aliqIcms = li.M("ALIQ_ICMS");
        x.vlIcms = li.M("VL_ICMS");
        x.bcSt = li.M("VL_BC_ICMS_ST");
        x.aliqSt = li.M("ALIQ_ST");
        x.vlSt = li.M("VL_ICMS_ST");
        x.bcIpi = li.M("VL_BC_IPI");
        x.aliqIpi = li.M("ALIQ_IPI");
        x.vlIpi = li.M("VL_IPI");
        x.bcPis = li.M("VL_BC_PIS");
        x.aliqPis = li.M("ALIQ_PIS");
        x.bcCofins = li.M("VL_BC_COFINS");
        x.aliqCofins = li.M("ALIQ_COFINS");
        if (entrada) {
            x.vlPis = li.M("VL_PIS");
            x.vlCofins = li.M("VL_COFINS");
        } else {
            x.vlPisF = li.F("VL_PIS");
            x.vlCofinsF = li.F("VL_COFINS");
        }
        // The null is kept apart from the text because InteiroDoTexto treats them differently: a
        // null becomes 0, while a text that is no number, the empty one included, raises the
        // conversion error and ends the generation.
        x.cstPisNulo = li.Nulo("CST_PIS");
        x.cstPis = li.S("CST_PIS");
        x.cstCofinsNulo = li.Nulo("CST_COFINS");
        x.cstCofins = li.S("CST_COFINS");
        return x;
    };
    // Turns a line already read into a C170. It uses only x and not the current row of qi, so own
    // notes can be sorted between reading and writing.
    const auto montar = [&](const LinhaC170& x) {
        TRegistroC170& it = *bc.RegistroC170New();
        it.NUM_ITEM = x.numItem;
        if (!periodoInteiro) {
            it.COD_ITEM = x.codItem;
            it.DESCR_COMPL = x.descrCompl;
        } else if (!x.semProduto) {
            it.COD_ITEM = QString::number(x.produto);
            it.DESCR_COMPL = DescricaoProduto(x.produto);
        }
        it.UNID = x.unid;
        it.CFOP = x.cfop;
        it.QTD = x.qtd;
        it.VL_ITEM = x.vlItem;
        it.VL_DESC = x.vlDesc;
        it.IND_MOV = mfNao;
        it.IND_APUR = iaMensal;
        it.CST_IPI = stipiEntradaIsenta;
        it.COD_NAT.clear();
        it.COD_ENQ.clear();
        // Only the two digits after the origin count: "060" gives 60, ninth in the table, so
        // ordinal 9. Digits that aren't a number count as 00, ordinal 1, while a number outside
        // the table, such as 99, raises an error. Outgoing lines get ordinal 1 without being
        // checked.
        it.CST_ICMS = entrada ? CstIcmsEntrada(x.cstIcms) : kIcmsTributadaIntegralmente;
        it.VL_BC_ICMS = x.bcIcms;
        it.ALIQ_ICMS = x.aliqIcms;
        it.VL_ICMS = x.vlIcms;
        it.VL_BC_ICMS_ST = x.bcSt;
        it.ALIQ_ST = x.aliqSt;
        it.VL_ICMS_ST = x.vlSt;
        it.VL_BC_IPI = x.bcIpi;
        it.ALIQ_IPI = x.aliqIpi;
        it.VL_IPI = x.vlIpi;
        it.VL_BC_PIS = x.bcPis;
        it.ALIQ_PIS_PERC = x.aliqPis;
        it.VL_BC_COFINS = x.bcCofins;
        it.ALIQ_COFINS_PERC = x.aliqCofins;
        if (entrada) {
            it.VL_PIS = x.vlPis;
            it.VL_COFINS = x.vlCofins;
        } else {
            it.VL_PIS = x.vlPisF;
            it.VL_COFINS = x.vlCofinsF;
        }
        if (!periodoInteiro) {
            it.COD_CTA = x.codCta;
        } else if (!x.cfopNulo) {
            it.COD_CTA = ContaDoCfop(x.cfopNumero);
        }
        // The table keeps the situations proper to the direction and turns the rest into "other
        // operations": 50 stays 50 on an incoming line but becomes the default on an outgoing one,
        // and a null, read as 0, becomes the default in both. One table serves both taxes, with
        // the ordinal found among the PIS situations and cast to the COFINS type, so both
        // enumerations must list the codes in the same order.
        const Situacoes& mantidos = entrada ? kSituacoesEntradas : kSituacoesSaidas;
        it.CST_PIS = mantidos.De(InteiroDoTexto(x.cstPis, x.cstPisNulo), stpisOutrasOperacoes);
        it.CST_COFINS =
            mantidos.De(InteiroDoTexto(x.cstCofins, x.cstCofinsNulo), stcofinsOutrasOperacoes);
        // Has to come after COD_CTA is set by either branch above, since the account goes into
        // block 0 from here.
        AdicionarContaContabil(it.COD_CTA);
    };
    // Declared outside the loop and cleared for each note, so its storage is reused.
    std::vector<LinhaC170> daNotaLida;
    for (int linha = 1; !q.Eof(); ++linha) {
        TRegistroC100& c = *bc.RegistroC100New();
        const int oper = Inteiro(q, "IND_OPER");
        // Another value leaves the field as the new record has it, instead of casting a number the
        // type doesn't have. Inteiro gives 0 for a null, so a null counts as incoming.
        if (oper == 0 || oper == 1) {
            c.IND_OPER = static_cast<TFxIndTipoOper>(oper);
        }
        const int emitente = Inteiro(q, "IND_EMIT");
        if (emitente == 0 || emitente == 1) {
            c.IND_EMIT = static_cast<TFxEmitente>(emitente);
        }
        const int sit = Inteiro(q, "COD_SIT");
        const auto identificacao = [&] {
            c.COD_PART = l.T("COD_PART");
            c.COD_MOD = l.T("COD_MOD");
            c.SER = l.T("SER");
            c.NUM_DOC = l.T("NUM_DOC");
            c.CHV_NFE = l.T("CHV_NFE");
        };
        // Reads the current row of q, so it must run before q.Next() below.
        const auto completa = [&] {
            identificacao();
            c.DT_DOC = l.D("DT_DOC");
            c.DT_E_S = l.D("DT_E_S");
            c.VL_DOC = l.M("VL_DOC");
            c.IND_PGTO = tpSemPagamento;
            c.VL_DESC = l.M("VL_DESC");
            c.VL_ABAT_NT = l.M("VL_ABAT_NT");
            c.VL_MERC = l.M("VL_MERC");
            c.VL_FRT = l.M("VL_FRT");
            c.VL_SEG = l.M("VL_SEG");
            c.VL_OUT_DA = l.M("VL_OUT_DA");
            c.VL_BC_ICMS = l.M("VL_BC_ICMS");
            c.VL_ICMS = l.M("VL_ICMS");
            c.VL_BC_ICMS_ST = l.M("VL_BC_ICMS_ST");
            c.VL_ICMS_ST = l.M("VL_ICMS_ST");
            c.VL_IPI = l.M("VL_IPI");
            // The own notes' statement has no such columns; their two totals are added up from the
            // lines further down.
            if (terceiros) {
                c.VL_PIS = Currency::FromDoubleBankers(l.F("VL_PIS"));
                c.VL_COFINS = Currency::FromDoubleBankers(l.F("VL_COFINS"));
            }
            c.VL_PIS_ST = l.M("VL_PIS_ST");
            c.VL_COFINS_ST = l.M("VL_COFINS_ST");
        };
        bool lerItens = false;
        // A third party's note gets its full header and its lines whatever its situation,
        // cancelled included. An own note gets them only when regular.
        if (terceiros) {
            completa();
            if (sit == 0) {
                c.COD_SIT = sdfRegular;
            } else if (sit == 2) {
                c.COD_SIT = sdfCancelado;
            }
            lerItens = true;
        } else if (sit == 0) {
            completa();
            c.COD_SIT = sdfRegular;
            lerItens = true;
        } else if (sit == 2) {
            // A cancelled own note carries only its identification, with no dates, values or
            // lines. C170Proprias leaves such notes out, so qi stays where it is, on the lines of
            // the next issued note.
            c.COD_PART = l.T("COD_PART");
            c.COD_SIT = sdfCancelado;
            c.COD_MOD = l.T("COD_MOD");
            c.SER = l.T("SER");
            c.NUM_DOC = l.T("NUM_DOC");
            c.CHV_NFE = l.T("CHV_NFE");
        }
        if (lerItens && !periodoInteiro) {
            // The parameter takes effect when the query is opened, so each note sets it, reads to
            // the end and closes before the next one.
            qi.ParamByName(QStringLiteral("ID_NF")).SetAsInteger(l.I("ID"));
            for (qi.Open(); !qi.Eof(); qi.Next()) {
                montar(ler());
            }
            qi.Close();
        } else if (lerItens) {
            // The note's PIS and COFINS are its lines' sums rounded as the engine rounds a
            // sum of four decimals into two (half away from zero).
            const int id = l.I("ID");
            // The series is part of the key: the same number can occur in two series, and the
            // number alone would join their lines.
            const int serie = l.I("IDSERIE");
            Currency pis, cofins;
            daNotaLida.clear();
            // Takes rows while they belong to this note and stops on the first row of the next,
            // which stays current for the next turn. A note without lines takes none and gets zero
            // totals. This holds only while both statements select and order the notes alike: a
            // row whose note isn't among those of q would stop qi there, and the following notes
            // would get no lines.
            for (; !qi.Eof() && li.I("ID_NF") == id && li.I("ID_SERIE") == serie; qi.Next()) {
                daNotaLida.push_back(ler());
                // Added without rounding: two lines of 1.2345 give 2.4690 and a total of 2.47,
                // where the lines rounded first would give 1.23 + 1.23 = 2.46.
                pis += li.M("PIS_NOTA");
                cofins += li.M("COFINS_NOTA");
            }
            c.VL_PIS = pis.RoundHalfAwayFromZero(2);
            c.VL_COFINS = cofins.RoundHalfAwayFromZero(2);
            // The rows come in stored order within a note. The comparison is by number, so item 2
            // comes before item 10, and items with equal numbers keep the order they were read in.
            std::stable_sort(
                daNotaLida.begin(), daNotaLida.end(),
                [](const LinhaC170& a, const LinhaC170& b) { return a.numero < b.numero; });
            for (const LinhaC170& x : daNotaLida) {
                montar(x);
            }
        }
        // Moves on before reporting, so the text shows the number of the note about to be handled
        // while the position counts those done. After the last note there is no row to read, hence
        // the plain text.
        q.Next();
        Item(q.Eof() ? QStringLiteral("NF...") : QStringLiteral("NF...") + l.T("NUM_DOC"), total,
             linha);
        // Called once the note has all its C170, so a pass doesn't end in the middle of a note.
        Passada();
    }
    q.Close();
    qi.Close();
    if (grupo != 0) {
        Geral(QStringLiteral("BLOCO C"), 3);
    }
}

namespace {

// The engine's trim: blanks (code 32) only, at both ends.
QString AparaBrancos(const QString& texto) {
    // QString::trimmed() would also remove tabs and line breaks, and so could join keys that the
    // engine keeps apart. A text of blanks only gives an empty one.
    qsizetype ini = 0;
    qsizetype fim = texto.size();
    while (ini < fim && texto[ini] == QChar(' ')) {
        ++ini;
    }
    while (fim > ini && texto[fim - 1] == QChar(' ')) {
        --fim;
    }
    return texto.mid(ini, fim - ini);
}

// Two texts of a group key as the engine orders them in the ISO 8859-1 database: character
// by character, a text before the longer texts it begins (the keys are trimmed, so trailing
// blanks never decide); a null before every text.
int CompararChave(bool nuloA, const QString& a, bool nuloB, const QString& b) {
    // Two nulls are equal, so lines without a situation share one group, apart from those with an
    // empty text. The texts are compared as written: "01" and "1" make two groups, though both are
    // later read as situation 1.
    if (nuloA || nuloB) {
        return nuloA == nuloB ? 0 : (nuloA ? -1 : 1);
    }
    return a.compare(b, Qt::CaseSensitive);
}

// One C175 of an NFC-e: the keys SP_SPED_PISCOFINS_REG_C175_NFCE groups its lines by and
// the sums of the group, unrounded.
struct GrupoC175 {
    int cfop = 0;
    bool cstPisNulo = true, cstCofinsNulo = true;
    QString cstPis, cstCofins, conta;
    Currency aliqPis, aliqCofins;
    // Becomes true with the first line that has a value; it tells a group whose lines all have a
    // null value from one whose sum happens to be 0.
    bool temOperacao = false;
    Currency operacao, desconto, bcPis, pis, bcCofins, cofins;

    // Serves both to find a line's group (result 0) and to sort the groups. Only the keys may take
    // part: if a sum did, the group would stop matching its own lines as soon as something was
    // added to it. The order of the tests is the order of the C175 records, so with the same CFOP
    // and PIS situation a rate of 0 comes before 1.65.
    int Comparar(const GrupoC175& o) const {
        if (cfop != o.cfop) {
            return cfop < o.cfop ? -1 : 1;
        }
        if (const int c = CompararChave(cstPisNulo, cstPis, o.cstPisNulo, o.cstPis)) {
            return c;
        }
        if (aliqPis != o.aliqPis) {
            return aliqPis < o.aliqPis ? -1 : 1;
        }
        if (const int c = CompararChave(cstCofinsNulo, cstCofins, o.cstCofinsNulo, o.cstCofins)) {
            return c;
        }
        if (aliqCofins != o.aliqCofins) {
            return aliqCofins < o.aliqCofins ? -1 : 1;
        }
        return CompararChave(false, conta, false, o.conta);
    }
};

}  // namespace

// Walks a single query that has one row per coupon line. A change of ID_CPFISCAL marks the next
// coupon, and all the rows of one are used up before its C100 totals and C175 groups are written.
void TGeracaoContribuicoes::Bloco_C_NFCe() {
    Geral(QStringLiteral("Gerando Bloco C, Nota Fiscal de Consumidor NFCE..."), 9);
    TBloco_C& bc = fx_.Bloco_C();
    const auto periodo = [this](Query& q) {
        q.ParamByName(QStringLiteral("DT_INICIAL")).SetAsDate(o_.dataInicial);
        // The last day counts whole: the lines' statement compares with the day after it,
        // exclusive, so a coupon issued at 23:59 on DT_FINAL is included.
        q.ParamByName(QStringLiteral("DT_FINAL")).SetAsDate(o_.dataFinal);
    };
    Query& n = Consulta("qryRegC100_NFCETotal",
                        QStringLiteral("select QUANTIDADE from SP_SPED_PISCOFINS_CONTAR_NFCE("
                                       ":DT_INICIAL, :DT_FINAL)"));
    periodo(n);
    n.Open();
    const int total = n.Fields(0).AsInteger();
    n.Close();
    // The coupons as SP_SPED_PISCOFINS_REG_C100_NFCE gives them (by issue time and id: only
    // their keys are sorted), each followed by its lines that are not cancelled (none for a
    // cancelled coupon). The program adds up the coupon's C100 and groups its C175 with the
    // arithmetic and the group order of SP_SPED_PISCOFINS_REG_C100_NFCE and
    // SP_SPED_PISCOFINS_REG_C175_NFCE: one plain reading costs far less than their SUSPEND
    // per row and a sort per coupon.
    Query& q = Consulta(
        "qryRegC100_NFCELinhas",
        QStringLiteral(
            "select d.ID as ID_CPFISCAL, "
            "iif(coalesce(k.CUF_CANCELADO, 'N') = 'S', '02', '00') as COD_SIT, "
            "cast(k.DFE_NUMERO as varchar(9)) as NUM_DOC, "
            "cast(trim(k.DFE_CHAVE) as varchar(44)) as CHV_NFCE, k.DFE_SERIE as SER_NFCE, "
            "cast(k.CUF_DTEMISSAO as date) as DT_DOC, i.CFI_IDITEM as ITEM, i.CFOP, "
            "i.CFI_VLRTOTAL, i.CFI_VLRDESCONTO, i.CFI_VLRDESCONTO_RATEIO, i.CFI_VLRACRESCIMO, "
            "i.CFI_VLRACRESCIMO_RATEIO, i.ICMS_VBC, i.ICMS_VIMPOSTO, i.PIS_CST, i.PIS_VBC, "
            "i.PIS_VALIQ, i.PIS_VIMPOSTO, i.COFINS_CST, i.COFINS_VBC, i.COFINS_VALIQ, "
            "i.COFINS_VIMPOSTO, i.COD_CTA "
            "from (select c.CUF_IDCPFISCAL as ID from TBCUPOMFISCAL c where c.DFE_MODELO = 65 "
            "and c.CUF_DTEMISSAO >= cast(:DT_INICIAL as date) "
            "and c.CUF_DTEMISSAO < dateadd(1 day to cast(:DT_FINAL as date)) "
            "order by c.CUF_DTEMISSAO, c.CUF_IDCPFISCAL) d "
            "join TBCUPOMFISCAL k on k.CUF_IDCPFISCAL = d.ID "
            "left join TBCUPOMFISCALITEM i on i.CFI_IDCPFISCAL = d.ID "
            "and coalesce(i.CFI_CANCELADO, 'N') = 'N' and coalesce(k.CUF_CANCELADO, 'N') <> 'S'"));
    periodo(q);
    q.Open();
    const Linha l(q);
    std::vector<GrupoC175> grupos;
    // Applied once to each finished sum and not to the lines. A half goes away from zero: 2.345
    // becomes 2.35.
    const auto arredondado = [](Currency v) { return v.RoundHalfAwayFromZero(2); };
    // There is no q.Next() at this level, since the two inner loops move the query. The variable
    // linha counts coupons, not rows, to match the total.
    for (int linha = 1; !q.Eof(); ++linha) {
        Item(QStringLiteral("NFCe..."), total, linha);
        TRegistroC100& c = *bc.RegistroC100New();
        c.IND_OPER = tpSaidaPrestacao;
        c.IND_EMIT = edEmissaoPropria;
        // Fixed, as the statement selects only coupons of model 65.
        c.COD_MOD = QStringLiteral("65");
        c.CHV_NFE = l.S("CHV_NFCE");
        c.NUM_DOC = l.S("NUM_DOC");
        // Padded to three digits: series 1 is written "001" and a null one "000". A series that is
        // no number raises the conversion error.
        c.SER = QString::number(Inteiro(q, "SER_NFCE")).rightJustified(3, QChar('0'));
        // The rows of a coupon must come together: a row of the same coupon further on would start
        // a second C100.
        const int id = l.I("ID_CPFISCAL");
        if (l.T("COD_SIT") != QLatin1String("00")) {
            c.COD_SIT = sdfCancelado;
            // A cancelled coupon still has a row, without an item, because the left join drops its
            // lines. It must be stepped over here, or the outer loop would stay on this coupon
            // forever.
            for (; !q.Eof() && l.I("ID_CPFISCAL") == id; q.Next()) {
            }
            Passada();
            continue;
        }
        c.COD_SIT = sdfRegular;
        c.IND_PGTO = tpVista;
        c.IND_FRT = tfSemCobrancaFrete;
        c.DT_DOC = l.D("DT_DOC");
        // The statement gives only the date of issue, so it fills both dates.
        c.DT_E_S = l.D("DT_DOC");
        // The coupon's sums (a null value of the goods in every line makes the document's
        // value zero) and its groups.
        bool temMercadoria = false;
        Currency mercadoria, desconto, acrescimo, bcIcms, icms, pis, cofins;
        grupos.clear();
        for (; !q.Eof() && l.I("ID_CPFISCAL") == id; q.Next()) {
            // A coupon with no valid lines comes as one row with a null item. It keeps its C100,
            // with zero values and no C175; the "continue" still moves the query on.
            if (l.Nulo("ITEM")) {
                continue;
            }
            const bool semValor = l.Nulo("CFI_VLRTOTAL");
            const Currency valor = l.M("CFI_VLRTOTAL");
            // The discount, like the surcharge below, is the sum of two columns, a null in either
            // counting as 0.
            const Currency descontoLinha = l.M("CFI_VLRDESCONTO") + l.M("CFI_VLRDESCONTO_RATEIO");
            const Currency acrescimoLinha =
                l.M("CFI_VLRACRESCIMO") + l.M("CFI_VLRACRESCIMO_RATEIO");
            temMercadoria = temMercadoria || !semValor;
            mercadoria += valor;
            desconto += descontoLinha;
            acrescimo += acrescimoLinha;
            bcIcms += l.M("ICMS_VBC");
            icms += l.M("ICMS_VIMPOSTO");
            pis += l.M("PIS_VIMPOSTO");
            cofins += l.M("COFINS_VIMPOSTO");
            GrupoC175 chave;
            // A line without a CFOP counts as 5102 and joins the group of the lines that really
            // have it, if their other keys match.
            chave.cfop = l.Nulo("CFOP") ? 5102 : l.I("CFOP");
            chave.cstPisNulo = l.Nulo("PIS_CST");
            chave.cstPis = AparaBrancos(l.S("PIS_CST"));
            // A null rate becomes 0 and is grouped with the real zero rates, unlike a null
            // situation, which has its own flag.
            chave.aliqPis = l.M("PIS_VALIQ");
            chave.cstCofinsNulo = l.Nulo("COFINS_CST");
            chave.cstCofins = AparaBrancos(l.S("COFINS_CST"));
            chave.aliqCofins = l.M("COFINS_VALIQ");
            chave.conta = AparaBrancos(l.S("COD_CTA"));
            auto g = std::find_if(grupos.begin(), grupos.end(),
                                  [&](const GrupoC175& x) { return x.Comparar(chave) == 0; });
            if (g == grupos.end()) {
                // push_back may move the vector's storage and invalidate iterators, so g is taken
                // again from the end. The moved chave isn't used after this.
                grupos.push_back(std::move(chave));
                g = std::prev(grupos.end());
            }
            // A line with a null value adds nothing to the operation, not even its discount or
            // surcharge, though both still count in the coupon's sums and the discount in the
            // group's. This is how an SQL sum skips a null expression.
            if (!semValor) {
                g->temOperacao = true;
                g->operacao += valor - descontoLinha + acrescimoLinha;
            }
            g->desconto += descontoLinha;
            g->bcPis += l.M("PIS_VBC");
            g->pis += l.M("PIS_VIMPOSTO");
            g->bcCofins += l.M("COFINS_VBC");
            g->cofins += l.M("COFINS_VIMPOSTO");
        }
        // Goods of 10.00 with a discount of 1.00 and a surcharge of 0.50 give a document of 9.50,
        // with VL_MERC 10.00 and VL_DESC 1.00. The surcharge shows only in the document's value.
        c.VL_DOC = temMercadoria ? arredondado(mercadoria - desconto + acrescimo) : Currency();
        c.VL_DESC = arredondado(desconto);
        c.VL_MERC = arredondado(mercadoria);
        c.VL_BC_ICMS = arredondado(bcIcms);
        c.VL_ICMS = arredondado(icms);
        c.VL_PIS = arredondado(pis);
        c.VL_COFINS = arredondado(cofins);
        // Until here the groups are in the order their first lines were read. No two compare as
        // equal, so an unstable sort is enough.
        std::sort(grupos.begin(), grupos.end(),
                  [](const GrupoC175& a, const GrupoC175& b) { return a.Comparar(b) < 0; });
        for (const GrupoC175& g : grupos) {
            TRegistroC175& it = *bc.RegistroC175New();
            it.CFOP = QString::number(g.cfop);
            it.VL_OPR = g.temOperacao ? arredondado(g.operacao) : Currency();
            it.VL_DESC = arredondado(g.desconto);
            // Uses the outgoing table, but with another default than the notes: 49 is kept, while
            // 99 or a null becomes the normal rate and not "other operations".
            it.CST_PIS = kSituacoesSaidas.De(InteiroDoTexto(g.cstPis, g.cstPisNulo),
                                             stpisValorAliquotaNormal);
            it.VL_BC_PIS = arredondado(g.bcPis);
            // The rate isn't rounded or added up: it is part of the key, so the lines of the group
            // share it.
            it.ALIQ_PIS = g.aliqPis;
            it.VL_PIS = arredondado(g.pis);
            it.CST_COFINS = kSituacoesSaidas.De(InteiroDoTexto(g.cstCofins, g.cstCofinsNulo),
                                                stcofinsValorAliquotaNormal);
            it.VL_BC_COFINS = arredondado(g.bcCofins);
            it.ALIQ_COFINS = g.aliqCofins;
            it.VL_COFINS = arredondado(g.cofins);
            it.COD_CTA = g.conta;
            it.INFO_COMPL.clear();
            AdicionarContaContabil(it.COD_CTA);
        }
        // A coupon counts as one document of the pass, like a note, and is counted only when its
        // C175 are complete.
        Passada();
    }
    q.Close();
}

}  // namespace tools::efdcontrib
