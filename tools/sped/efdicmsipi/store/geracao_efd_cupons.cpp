// The generation run, block C: the fiscal printers (C400 to C495) and the SAT coupons (C800 to
// C890) of the period.

#include "tools/sped/efdicmsipi/store/geracao_efd.h"

#include <vector>

#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "tools/sped/efd/core/efd_conversoes.h"
#include "tools/sped/efdicmsipi/core/fx_sped_fiscal.h"
#include "tools/sped/efdicmsipi/store/linha_consulta.h"

namespace tools::efdicmsipi {

using consulta::Inteiro;
using consulta::InteiroOuZero;
using consulta::Linha;
using platform::base::Currency;
using platform::db::Query;
using namespace tools::sped::efd;

namespace {

// The tax code of a partial totaliser of a Z reduction; empty when it has no items.
QString CodigoTributacao(const QString& totalizador) {
    // The match is exact and case-sensitive: "T1800" gives "1800" and "F1" gives "F", while
    // "T0500" or "F2" matches nothing. The right-hand values become query parameters for the items
    // and the analytic rows, and Bloco_C_AnaliticoECF branches on the same set, so a rate added
    // here has to be handled there too.
    static const std::pair<const char*, const char*> tabela[] = {
        {"F1", "F"},       {"I1", "I"},       {"N1", "N"},       {"T0700", "0700"},
        {"T1200", "1200"}, {"T1800", "1800"}, {"T2500", "2500"},
    };
    for (const auto& [codigo, tributacao] : tabela) {
        if (totalizador == QLatin1String(codigo)) {
            return QString::fromLatin1(tributacao);
        }
    }
    // The empty result is a signal, not an error: Bloco_C_ItensTotalizador returns on it before
    // opening any query, so such a totaliser gets its C420 and nothing below it.
    return {};
}

}  // namespace

// Walks printers, then the Z reductions of each printer, then the totalisers of each reduction.
// The New calls take no parent argument, so the order of the calls is all that ties a child record
// to its parent here: a C405 must be created before its C420 records, and each C420 before its
// items. The result counts printers.
int TGeracaoEfdIcmsIpi::Bloco_C_ECF() {
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC400"), {{QStringLiteral("DATAINI"), o_.dataInicial},
                                                       {QStringLiteral("DATAFIM"), o_.dataFinal}});
    const Linha l(q);
    int documentos = 0;
    for (; !q.Eof(); q.Next()) {
        TRegistroC400& r = *c.RegistroC400New();
        r.COD_MOD = l.S("COD_MOD");
        r.ECF_MOD = l.S("ECF_MOD");
        r.ECF_FAB = l.S("ECF_FAB");
        r.ECF_CX = l.S("ECF_CX");
        // The same column is read twice: as text for the record above, and as an integer here
        // because it is the key of every query below this printer.
        const int ecf = l.I("ECF_CX");
        const QList<ParametroEfd> p{{QStringLiteral("IDECF"), ecf},
                                    {QStringLiteral("DATAINI"), o_.dataInicial},
                                    {QStringLiteral("DATAFIM"), o_.dataFinal}};
        // Counted up front with the same parameters as the loop, because the progress message
        // needs the total before the last row is reached: the third of 30 reductions reports 30
        // and 3.
        const int dias = dm_.Contar(QStringLiteral("qrRegC405"), p);
        Query& z = dm_.Abrir(QStringLiteral("qrRegC405"), p);
        const Linha lz(z);
        for (int n = 1; !z.Eof(); z.Next(), ++n) {
            const QDate dia = z.FieldByName(QStringLiteral("DT_DOC")).AsDate();
            const QString textoDia = dia.toString(QStringLiteral("dd/MM/yyyy"));
            Item(QStringLiteral("Movimento ECF ") + textoDia, dias, n);
            TRegistroC405& r405 = *c.RegistroC405New();
            r405.DT_DOC = lz.D("DT_DOC");
            r405.CRO = lz.I("CRO");
            r405.CRZ = lz.I("CRZ");
            r405.NUM_COO_FIN = lz.I("NUM_COO_FIN");
            r405.GT_FIN = lz.M("GT_FIN");
            r405.VL_BRT = lz.M("VL_BRT");
            Query& t = dm_.Abrir(QStringLiteral("qrRegC420"),
                                 {{QStringLiteral("ID_REDUCAO"), lz.I("ID_REDUCAO")}});
            const Linha lt(t);
            // The totalisers are read first: their items open other queries.
            struct Totalizador {
                QString codigo;
                Currency valor;
                QString descricao;
            };
            std::vector<Totalizador> totais;
            for (; !t.Eof(); t.Next()) {
                totais.push_back({lt.T("COD_TOT_PAR"), lt.M("VLR_ACUM_TOT"), lt.S("DESCR_NR_TOT")});
            }
            t.Close();
            // Each totaliser is finished before the next one starts. For "T1800" that means the
            // C420, then the C425 items of code "1800" on that day, then the C490 rows of the same
            // code and day.
            for (const Totalizador& tot : totais) {
                TRegistroC420& r420 = *c.RegistroC420New();
                r420.COD_TOT_PAR = tot.codigo;
                r420.VLR_ACUM_TOT = tot.valor;
                r420.DESCR_NR_TOT = tot.descricao;
                // Only codes that start with T get a number, taken from the two characters after
                // it, so "T1800" yields "18". Codes such as "F1" or "I1" leave NR_TOT as the new
                // record had it.
                if (tot.codigo.startsWith(QChar('T'))) {
                    r420.NR_TOT = InteiroOuZero(tot.codigo.mid(1, 2));
                }
                Bloco_C_ItensTotalizador(ecf, CodigoTributacao(tot.codigo), dia);
            }
            // Single receipts are written for profile 0 only, and after all totalisers of the day,
            // so that the C460 records follow the complete C420 group. The position and total of
            // the day are handed on for the progress text.
            if (o_.perfil == 0) {
                Bloco_C_CuponsECF(ecf, dia, textoDia, n, dias);
            }
        }
        z.Close();
        // This call is the only place where documentos can advance, and it runs once per printer:
        // reductions and receipts do not add to the count.
        Passada(documentos);
    }
    q.Close();
    return documentos;
}

// Writes the items of one totaliser for a single day, which is passed as both ends of the date
// range.
void TGeracaoEfdIcmsIpi::Bloco_C_ItensTotalizador(int ecf, const QString& codigo,
                                                  const QDate& dia) {
    if (codigo.isEmpty()) {
        return;
    }
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC425"), {{QStringLiteral("ID_ECF"), ecf},
                                                       {QStringLiteral("ID_TRIB"), codigo},
                                                       {QStringLiteral("DT_INICIAL"), dia},
                                                       {QStringLiteral("DT_FINAL"), dia}});
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        TRegistroC425& r = *c.RegistroC425New();
        r.COD_ITEM = l.S("COD_ITEM");
        r.QTD = l.F("QTD");
        r.UNID = l.T("UNID");
        r.VL_ITEM = l.M("VL_ITEM");
        r.VL_PIS = l.M("VL_PIS");
        r.VL_COFINS = l.M("VL_COFINS");
    }
    q.Close();
    // Runs once per totaliser, after the item loop, so the C490 rows come behind the C425 rows. It
    // also runs when the item query returned nothing.
    Bloco_C_AnaliticoECF(ecf, codigo, dia);
}

// Writes the C490 rows of one tax code and day. The rate is not read from the query but derived
// from ICMS_TIPO, and the tax is computed here from the value of the operation.
void TGeracaoEfdIcmsIpi::Bloco_C_AnaliticoECF(int ecf, const QString& codigo, const QDate& dia) {
    if (codigo.isEmpty()) {
        return;
    }
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC490"), {{QStringLiteral("ID_ECF"), ecf},
                                                       {QStringLiteral("ID_TRIBUTACAO"), codigo},
                                                       {QStringLiteral("DT_INICIAL"), dia},
                                                       {QStringLiteral("DT_FINAL"), dia}});
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        TRegistroC490& r = *c.RegistroC490New();
        r.CST_ICMS = l.T("CST_ICMS");
        r.VL_OPR = l.M("VL_OPR");
        // The full value is the default base; the zero-rate branch below resets it.
        r.VL_BC_ICMS = r.VL_OPR;
        r.CFOP = l.S("CFOP");
        r.COD_OBS.clear();
        const QString tipo = l.T("ICMS_TIPO");
        // A placeholder that never reaches the record: each branch below either sets a rate or
        // throws.
        int aliquota = -1;
        if (tipo == QLatin1String("0700")) {
            aliquota = 7;
        } else if (tipo == QLatin1String("1200")) {
            aliquota = 12;
        } else if (tipo == QLatin1String("1800")) {
            aliquota = 18;
        } else if (tipo == QLatin1String("2500")) {
            aliquota = 25;
        } else if (tipo == QLatin1String("F") || tipo == QLatin1String("I") ||
                   tipo == QLatin1String("N")) {
            aliquota = 0;
        } else {
            // An unexpected type ends the run of this method with an exception instead of giving
            // the row a guessed rate.
            throw platform::base::EErro(
                QStringLiteral("CST não esperado para tratamento, favor contactar suporte!"));
        }
        r.ALIQ_ICMS = Currency::FromInt(aliquota);
        if (aliquota == 0) {
            r.VL_BC_ICMS = Currency();
            r.VL_ICMS = Currency();
        } else {
            // The multiplication comes before the division and the rounding comes last: 250.00 at
            // 18 gives 4500.00, then 45.00.
            r.VL_ICMS = (r.VL_OPR * aliquota / 100).RoundAbnt5891(3);
        }
    }
    q.Close();
}

// Writes the receipts of one printer and day with their items. The position and total belong to
// the day, not to the receipt, so the progress stays put while the receipt number in the text
// changes.
void TGeracaoEfdIcmsIpi::Bloco_C_CuponsECF(int ecf, const QDate& dia, const QString& textoDia,
                                           int posicao, int total) {
    TBloco_C& c = fx_.Bloco_C();
    Query& q = dm_.Abrir(QStringLiteral("qrRegC460"), {{QStringLiteral("IDECF"), ecf},
                                                       {QStringLiteral("DATAINI"), dia},
                                                       {QStringLiteral("DATAFIM"), dia}});
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        TRegistroC460& r = *c.RegistroC460New();
        r.COD_MOD = l.T("COD_MOD");
        const int situacao = Inteiro(l.S("COD_SIT"));
        // The range check guards the cast to the enumeration. A status outside it leaves COD_SIT
        // at the value the new record came with.
        if (situacao >= 0 && situacao <= sdRegimeEspecNEsp) {
            r.COD_SIT = static_cast<TFxCodSit>(situacao);
        }
        r.NUM_DOC = l.T("NUM_DOC");
        // Date, amounts and buyer are filled for status 0 only; other receipts carry just model,
        // status and number. The item query below still runs for every status.
        if (situacao == 0) {
            r.DT_DOC = l.D("DT_DOC");
            r.VL_DOC = l.M("VL_DOC");
            r.VL_PIS = l.M("VL_PIS");
            r.VL_COFINS = l.M("VL_COFINS");
            r.CPF_CNPJ = l.T("CPF_CNPJ");
            r.NOM_ADQ = l.T("NOM_ADQ");
        }
        Item(QStringLiteral("Movimento ECF ") + textoDia + QStringLiteral(", Cupom Fiscal Nu: ") +
                 r.NUM_DOC,
             total, posicao);
        // The receipt query stays open on its current row while the items are read, so the two
        // query names must not share a cursor.
        Query& i = dm_.Abrir(
            QStringLiteral("qrRegC470"),
            {{QStringLiteral("IDECF"), ecf}, {QStringLiteral("NUM_DOC"), Inteiro(r.NUM_DOC)}});
        const Linha li(i);
        for (; !i.Eof(); i.Next()) {
            TRegistroC470& it = *c.registroC470New();
            it.COD_ITEM = li.T("COD_ITEM");
            it.QTD = li.F("QTD");
            it.QTD_CANC = li.F("QTD_CANC");
            it.UNID = li.T("UNID");
            it.VL_ITEM = li.M("VL_ITEM");
            it.CST_ICMS = li.T("CST_ICMS");
            it.CFOP = li.T("CFOP");
            it.ALIQ_ICMS = li.M("ALIQ_ICMS");
            it.VL_PIS = li.M("VL_PIS");
            it.VL_COFINS = li.M("VL_COFINS");
        }
        i.Close();
    }
    q.Close();
}

// Writes the coupons in two passes, regular ones first and cancelled ones second, with one running
// count across both.
int TGeracaoEfdIcmsIpi::Bloco_C_SAT() {
    TBloco_C& c = fx_.Bloco_C();
    const QList<ParametroEfd> p{{QStringLiteral("DT_INICIAL"), o_.dataInicial},
                                {QStringLiteral("DT_FINAL"), o_.dataFinal}};
    int documentos = 0;
    {
        Query& q = dm_.Abrir(QStringLiteral("qrRegC800"), p);
        const Linha l(q);
        for (; !q.Eof(); q.Next()) {
            // No count is made beforehand, so the total is passed as 0. The position is one ahead
            // of documentos, which stands for the coupons already finished.
            Item(QStringLiteral("CF-e SAT..."), 0, documentos + 1);
            TRegistroC800& r = *c.RegistroC800New();
            r.COD_MOD = l.S("COD_MOD");
            r.CHV_CFE = l.S("CHV_CFE");
            r.COD_SIT = sdRegular;
            r.NUM_CFE = l.S("NUM_CFE");
            r.DT_DOC = l.D("DT_DOC");
            r.VL_CFE = l.M("VL_CFE");
            r.VL_PIS = l.V("VL_PIS");
            r.VL_COFINS = l.V("VL_COFINS");
            r.CNPJ_CPF = l.S("CNPJ_CPF");
            r.NR_SAT = l.S("NR_SAT");
            r.VL_DESC = l.M("VL_DESC");
            r.VL_MERC = l.M("VL_MERC");
            r.VL_OUT_DA = l.M("VL_OUT_DA");
            r.VL_ICMS = l.M("VL_ICMS");
            r.VL_PIS_ST = l.V("VL_PIS_ST");
            r.VL_COFINS_ST = l.V("VL_COFINS_ST");
            // The key is read as a large integer, so ids beyond 32 bits keep their value.
            Query& a = dm_.Abrir(QStringLiteral("qrRegC850"),
                                 {{QStringLiteral("ID_CPFISCAL"),
                                   q.FieldByName(QStringLiteral("ID_CPFISCAL")).AsLargeInt()}});
            const Linha la(a);
            for (; !a.Eof(); a.Next()) {
                TRegistroC850& r850 = *c.RegistroC850New();
                // Pads on the left to three characters: "60" becomes "060" and "0" becomes "000".
                // Longer text is kept whole.
                r850.CST_ICMS = la.S("CST_ICMS").rightJustified(3, QChar('0'));
                r850.CFOP = la.S("CFOP");
                r850.ALIQ_ICMS = la.M("ALIQ_ICMS");
                r850.VL_OPR = la.M("VL_OPR");
                r850.VL_BC_ICMS = la.M("VL_BC_ICMS");
                r850.VL_ICMS = la.M("VL_ICMS");
                r850.COD_OBS = la.T("COD_OBS");
            }
            a.Close();
            Passada(documentos);
        }
        q.Close();
    }
    Query& q = dm_.Abrir(QStringLiteral("qrRegC800CANC"), p);
    const Linha l(q);
    for (; !q.Eof(); q.Next()) {
        Item(QStringLiteral("CF-e SAT..."), 0, documentos + 1);
        // A cancelled coupon gets only its identification and status. Date, amounts and buyer are
        // left as the new record has them, and no C850 rows are written for it.
        TRegistroC800& r = *c.RegistroC800New();
        r.COD_MOD = l.S("COD_MOD");
        r.CHV_CFE = l.S("CHV_CFE");
        r.COD_SIT = sdCancelado;
        r.NUM_CFE = l.S("NUM_CFE");
        r.NR_SAT = l.S("NR_SAT");
        Passada(documentos);
    }
    q.Close();
    return documentos;
}

}  // namespace tools::efdicmsipi
