/*
 * Works out the single-phase tax inputs of an LPG line and stores them with the resulting tax.
 * CalcularFotografiaGLP reads the rule for the date, checks the line's unit against it, then takes
 * the base from BaseIBSCBSGLP and scales the quantity. PreverFotografiaGLP runs that calculation
 * on queries of its own and writes nothing. GravarFotografiasMonofasicas runs it for stored lines
 * that still lack a snapshot, passes the result to CalcularMonoProprioGLP and inserts inputs and
 * tax together. The inserts join the caller's transaction, which is neither committed nor rolled
 * back here.
 */
#include "invoicing/notes/store/fotografia_glp.h"

#include "dfe/rtc/core/rtc_mono.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "platform/db/connection.h"
#include "platform/db/memory_table.h"
#include "platform/db/query.h"

namespace invoicing {

using framework::EInvalidOpException;
using platform::db::MemoryTable;
using platform::db::Query;

namespace {

constexpr qint64 kANPGLP = 210203001;

// Each name is both a field of the line and a parameter of the procedure call. The placeholders
// are written in this order, so moving an entry would hand a value to another argument.
const char* const kValoresPrevia[] = {
    "NFSI_QUANTIDADE",        "NFSI_VLRUNITARIO",  "NFSI_VLRTOTAL",
    "NFSI_VLRDESCONTO",       "NFSI_FRETE",        "NFSI_SEGURO",
    "NFSI_DESPESAS",          "NFSI_II_VLIMPOSTO", "NFSI_PIS_VLRIMPOSTO",
    "NFSI_COFINS_VLRIMPOSTO", "NFSI_VLRICMS",      "NFSI_V_ICMS_UF_DEST",
    "NFSI_V_FCP_UF_DEST"};

QVariant Moeda(Currency v) {
    return QVariant::fromValue(v);
}

// An absent rate is stored as null, so it stays distinct from a rate of zero.
QVariant Opcional(bool informado, Currency v) {
    return informado ? Moeda(v) : QVariant();
}

}  // namespace

// Closes the query before and after use, because the caller passes the same one for line after
// line. The field names only build the placeholders; the values are bound as parameters.
Currency BaseIBSCBSGLP(Query& consulta, const MemoryTable& linha, const QDate& data) {
    QStringList nomes;
    for (const char* c : kValoresPrevia)
        nomes << QStringLiteral(":") + QString::fromLatin1(c);
    consulta.Close();
    consulta.SetSQL(QStringLiteral("select VL_BC_IBSCBS from SP_NFE_RTC_ITEM_PREVIA('620001', "
                                   ":Data, %1, 210203001, 1)")
                        .arg(nomes.join(QStringLiteral(", "))));
    consulta.ParamByName(QStringLiteral("Data")).SetAsDate(data);
    for (const char* c : kValoresPrevia)
        consulta.ParamByName(QString::fromLatin1(c))
            .SetAsCurrency(CampoMoeda(linha, QString::fromLatin1(c)));
    consulta.Open();
    // When the procedure returns no row, the base is zero rather than an error.
    const Currency base = consulta.Eof() ? Currency() : consulta.Fields(0).AsCurrency();
    consulta.Close();
    return base;
}

void CalcularFotografiaGLP(Query& consultaBase, Query& consultaRegra, const MemoryTable& linha,
                           TMonoProprioGLP& dados, QString& unidade, const QDate& data) {
    // Checked before any query runs, since the date selects the rule and also gives the year of
    // the snapshot.
    if (!data.isValid())
        throw EInvalidOpException(
            QString::fromUtf8("Informe a data de emissão para calcular o GLP."));
    consultaRegra.Close();
    // Both ends of the validity are inclusive, and when periods overlap the latest start wins. The
    // left join keeps a rule that has no row for the ANP code; its unit is then null and the next
    // check refuses it.
    consultaRegra.Open(
        QStringLiteral(
            "select first 1 R.ALIQ_IBSUF, R.ALIQ_IBSMUN, R.ALIQ_CBS, M.ADREM_IBS, M.ADREM_CBS,\r\n"
            "  M.UNIDADE_TRIBUTAVEL, R.CBS_PENDENTE\r\n"
            "from TB_RTC_REGRA R\r\n"
            "left join TB_RTC_MONO_REGRA M on M.CCLASSTRIB = R.CCLASSTRIB\r\n"
            "  and M.DT_INI_VIGENCIA = R.DT_INI_VIGENCIA and M.COD_ANP = 210203001\r\n"
            "where R.CCLASSTRIB = '620001' and R.IND_MONOFASICO = 'S'\r\n"
            "  and R.DT_INI_VIGENCIA <= :Data\r\n"
            "  and (R.DT_FIM_VIGENCIA is null or R.DT_FIM_VIGENCIA >= :Data)\r\n"
            "order by R.DT_INI_VIGENCIA desc"),
        {data});
    if (consultaRegra.Eof() || consultaRegra.Fields(5).AsString().trimmed().isEmpty())
        throw EInvalidOpException(QString::fromUtf8(
            "Configure a regra monofásica vigente do GLP e a unidade para o código ANP."));
    if (consultaRegra.Fields(6).AsString().trimmed() == QLatin1String("S"))
        throw EInvalidOpException(
            QString::fromUtf8("A alíquota da CBS está pendente na regra monofásica do GLP."));
    const QString unidadeRegra = consultaRegra.Fields(5).AsString().trimmed();
    // Filled locally and copied to the outputs at the very end, so a refusal leaves the caller's
    // data and unit untouched.
    TMonoProprioGLP d;
    const auto valor = [&](int i, bool& informado) {
        informado = !consultaRegra.Fields(i).IsNull();
        return informado ? consultaRegra.Fields(i).AsCurrency() : Currency();
    };
    d.AliqUF = valor(0, d.AliqUFInformada);
    d.AliqMun = valor(1, d.AliqMunInformada);
    d.AliqCBS = valor(2, d.AliqCBSInformada);
    d.AdRemIBS = valor(3, d.AdRemIBSInformado);
    d.AdRemCBS = valor(4, d.AdRemCBSInformado);
    consultaRegra.Close();

    // The line's taxable unit comes first and its commercial unit is the fallback. With "UN" sold
    // and "KG" taxable, "KG" is compared.
    QString u = CampoTexto(linha, QStringLiteral("NFSI_TRIB_UNID")).trimmed();
    if (u.isEmpty())
        u = CampoTexto(linha, QStringLiteral("NFSI_IDUNIDADE")).trimmed();
    // Case is ignored but the line's spelling is kept: "kg" passes against "KG" and is stored as
    // "kg".
    if (u.compare(unidadeRegra, Qt::CaseInsensitive) != 0)
        throw EInvalidOpException(
            QString::fromUtf8("Unidade tributável do GLP (%1) difere da configurada na regra (%2).")
                .arg(u, unidadeRegra));
    if (u.isEmpty() || u.size() > 6)
        throw EInvalidOpException(
            QString::fromUtf8("Informe uma unidade tributável válida para o GLP."));
    d.Ano = data.year();
    d.Base = BaseIBSCBSGLP(consultaBase, linha, data);
    d.Quantidade = CampoMoeda(linha, QStringLiteral("NFSI_QUANTIDADE"));
    const Currency fator = CampoMoeda(linha, QStringLiteral("NFSI_TRIB_QT"));
    // A factor of zero or less leaves the quantity as sold; 2 cylinders with factor 13 give 26.
    if (fator > Currency())
        d.Quantidade = d.Quantidade * fator;
    dados = d;
    unidade = u;
}

void PreverFotografiaGLP(platform::db::Connection& conexao, const MemoryTable& linha,
                         QString& unidade, TMonoProprioGLP& dados, const QDate& data) {
    Query base(conexao), regra(conexao);
    CalcularFotografiaGLP(base, regra, linha, dados, unidade, data);
}

void GravarFotografiasMonofasicas(platform::db::Connection& conexao, int serie, int numero) {
    if (!conexao.InTransaction())
        throw EInvalidOpException(QString::fromUtf8("A transação da nota fiscal não está ativa."));
    MemoryTable linhas;
    {
        // The rows are copied to memory and the query closed before the first insert, as this
        // select also reads the table being filled. The "not exists" is what keeps an earlier
        // snapshot when the note is saved again.
        Query q(conexao);
        q.Open(QStringLiteral("select I.*, N.NFS_DTEMISSAO, N.NFS_NFE_PROTOCOLO\r\n"
                              "from TBNFSAIDAITEM I\r\n"
                              "inner join TBNFSAIDA N on N.NFS_SERIE = I.NFSI_SERIE\r\n"
                              "  and N.NFS_IDNFSAIDA = I.NFSI_IDNFSAIDA\r\n"
                              "where I.NFSI_SERIE = :Serie and I.NFSI_IDNFSAIDA = :Numero\r\n"
                              "  and I.NFSI_COMB_CODANP = 210203001 and I.CCLASSTRIB = '620001'\r\n"
                              "  and not exists (select 1 from TBNF_RTC_MONO_PRO F where F.SERIE = "
                              "I.NFSI_SERIE\r\n"
                              "    and F.NOTA = I.NFSI_IDNFSAIDA and F.ITEM = "
                              "I.NFSI_IDNFSAIDAITEM)\r\n"
                              "order by I.NFSI_IDNFSAIDAITEM"),
               {serie, numero});
        linhas.CopyFrom(q);
        q.Close();
    }
    if (linhas.IsEmpty())
        return;
    Query base(conexao), regra(conexao), inserir(conexao);
    inserir.SetSQL(QStringLiteral(
        "insert into TBNF_RTC_MONO_PRO (SERIE, NOTA, ITEM, ANO, BASE, QUANTIDADE, UNIDADE, "
        "ALIQ_UF, ALIQ_MUN, ALIQ_CBS, ADREM_IBS, ADREM_CBS, VALOR_IBS, VALOR_CBS) values "
        "(:SERIE, :NOTA, :ITEM, :ANO, :BASE, :QUANTIDADE, :UNIDADE, :ALIQ_UF, :ALIQ_MUN, "
        ":ALIQ_CBS, :ADREM_IBS, :ADREM_CBS, :VALOR_IBS, :VALOR_CBS)"));
    for (bool ha = linhas.First(); ha; ha = linhas.Next()) {
        // A line without a snapshot in a note that already has a protocol is refused, not computed
        // afterwards.
        if (!CampoTexto(linhas, QStringLiteral("NFS_NFE_PROTOCOLO")).trimmed().isEmpty())
            throw EInvalidOpException(
                QString::fromUtf8("A nota autorizada não possui fotografia monofásica própria."));
        TMonoProprioGLP d;
        QString unidade;
        // A refusal on a later line leaves the earlier inserts pending in the transaction, so the
        // caller has to roll back.
        CalcularFotografiaGLP(base, regra, linhas, d, unidade,
                              linhas.Value(QStringLiteral("NFS_DTEMISSAO")).toDate());
        dfe::TgIBSCBSMono grupo;
        CalcularMonoProprioGLP(d, &grupo);
        // The values are matched by position and must follow the column order of the insert above.
        inserir.SetParamValues(
            {serie, numero, linhas.Value(QStringLiteral("NFSI_IDNFSAIDAITEM")), d.Ano,
             Moeda(d.Base), Moeda(d.Quantidade), unidade, Opcional(d.AliqUFInformada, d.AliqUF),
             Opcional(d.AliqMunInformada, d.AliqMun), Opcional(d.AliqCBSInformada, d.AliqCBS),
             Opcional(d.AdRemIBSInformado, d.AdRemIBS), Opcional(d.AdRemCBSInformado, d.AdRemCBS),
             Moeda(grupo.vTotIBSMonoItem), Moeda(grupo.vTotCBSMonoItem)});
        inserir.ExecSQL();
    }
}

}  // namespace invoicing
