/*
 * Turns enumeration values into the codes written in the file, and two kinds of code back into
 * values. Most conversions index a constant table with the value's ordinal, so each table must
 * keep the order of its enumeration. What happens to a value beyond the table depends on the
 * helper chosen: DaTabela gives an empty field, while DaTabelaOuErro and DaTabelaCst throw. A few
 * conversions use the ordinal itself as the code, and the ICMS table is computed on first use.
 */
#include "tools/sped/efdcontrib/core/epc_conversoes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace tools::sped::efdcontrib {

namespace {

// The code at the value's ordinal; beyond the table, an empty field.
template <std::size_t N>
QString DaTabela(const char* const (&codigos)[N], int ordinal) {
    // N is deduced from the array, so the bound follows the table when a code is added. The sign
    // is tested first because a negative ordinal would become a huge number in the cast.
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= N) {
        return QString();
    }
    return QString::fromLatin1(codigos[ordinal]);
}

// The code at the value's ordinal; beyond the table, the error that names the type.
template <std::size_t N>
QString DaTabelaOuErro(const char* const (&codigos)[N], int ordinal, const char* tipo) {
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= N) {
        throw EFxSPEDPisCofinsException(
            QStringLiteral("Valor informado inválido para ser convertido em %1")
                .arg(QLatin1String(tipo)));
    }
    return QString::fromLatin1(codigos[ordinal]);
}

// The situation tables answer every ordinal of their enumeration; one beyond is a fault of
// the caller and stops the generation.
template <std::size_t N>
QString DaTabelaCst(const char* const (&codigos)[N], int ordinal, const char* tipo) {
    if (ordinal < 0 || static_cast<std::size_t>(ordinal) >= N) {
        // Unlike DaTabelaOuErro, the message carries the offending ordinal.
        throw EFxSPEDPisCofinsException(
            QStringLiteral("Valor %1 fora da tabela de %2").arg(ordinal).arg(QLatin1String(tipo)));
    }
    return QString::fromLatin1(codigos[ordinal]);
}

// In these tables the position is the ordinal, so inserting a code in the middle changes the
// output of every later value. Codes may skip numbers: in kIndAtiv ordinal 5 gives 9.
const char* const kTipoEscrit[] = {"0", "1"};
// A trailing empty string makes "not informed" a regular value with its own ordinal, here 5.
const char* const kIndSitEsp[] = {"0", "1", "2", "3", "4", ""};
const char* const kIndNatPJ[] = {"00", "01", "02", "03", "04", "05", ""};
const char* const kIndAtiv[] = {"0", "1", "2", "3", "4", "9"};
const char* const kCodIncTrib[] = {"1", "2", "3"};
const char* const kIndAproCred[] = {"1", "2"};
const char* const kCodTipoCont[] = {"1", "2"};
const char* const kIndRegCum[] = {"1", "2", "9"};
const char* const kTipoItem[] = {"00", "01", "02", "03", "04", "05",
                                 "06", "07", "08", "09", "10", "99"};
// Shared by every two-valued indicator whose overload names it, from TFxIndOper to
// TFxIndNatDeducao; editing it for one changes them all.
const char* const kZeroUm[] = {"0", "1"};
const char* const kIndPgto[] = {"0", "1", "9", ""};
const char* const kApuracaoIPI[] = {"0", "1", ""};
const char* const kNaturezaFrt[] = {"0", "1", "2", "3", "4", "5", "9"};
const char* const kNaturezaConta[] = {"01", "02", "03", "04", "05", "09"};
// The leading empty entry makes the ordinal equal to the code's number: ordinal 5 gives 05 and
// ordinal 0 an empty field.
const char* const kIndCodIncidencia[] = {"",   "01", "02", "03", "04", "05", "06",
                                         "07", "08", "09", "10", "11", "12"};
const char* const kIndCTA[] = {"S", "A"};
const char* const kIndEscrituracao[] = {"1", "2"};
// Ordinals 6 to 8 are empty on purpose of the table itself, the same result as a value beyond it.
const char* const kCodAj[] = {"01", "02", "03", "04", "05", "06", "", "", ""};
const char* const kNatCredDesc[] = {"01", "02", "03", "04"};
// The numbering has gaps, so a code can't be computed from its ordinal: ordinal 6 gives 108, not
// 107, and ordinal 17 gives 301.
const char* const kCodCred[] = {"101", "102", "103", "104", "105", "106", "108", "109", "199",
                                "201", "202", "203", "204", "205", "206", "208", "299", "301",
                                "302", "303", "304", "305", "306", "307", "308", "399"};
const char* const kIndRec[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
const char* const kIndNatRetFonte[] = {"01", "02", "03", "04", "05", "99"};
const char* const kIndOrigemDiversas[] = {"01", "02", "03", "04", "99"};
const char* const kIndInd_Rec[] = {"01", "02", "03", "04", "05", "99"};
// Ordinals 1 and 2 both give 002, so a version can't be recovered from its code alone, and from
// ordinal 2 on the code equals the ordinal.
const char* const kCodVer[] = {"001", "002", "002", "003", "004", "005", "006"};
const char* const kCodSitF[] = {"00", "02", "99"};
const char* const kOrigemProcesso[] = {"1", "3", "9"};
const char* const kCodCont[] = {"01", "02", "03", "04", "31", "32", "51",
                                "52", "53", "54", "70", "71", "72", "99"};
const char* const kIndTipCoop[] = {"01", "02", "03", "04", "05", "06", "99"};
const char* const kTabCodAj[] = {"01", "02", "21", "25", "41", "42"};
const char* const kApropAjuste[] = {"01", "02", "03"};
const char* const kIndOrigCred[] = {"0", "1", ""};
// There is no 02 here: ordinal 1 already gives 03.
const char* const kIdentBemImob[] = {"01", "03", "04", "05", "06", "99"};
const char* const kIndUtilBemImob[] = {"1", "2", "3", "9"};
const char* const kIndNrParc[] = {"1", "2", "3", "4", "5", "9"};
// Serves both TFxCstPis and TFxCstCofins, which must therefore list their values in the same
// order. Ordinal 9 gives 49, and the last one, 33, is empty.
const char* const kCstPisCofins[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                     "49", "50", "51", "52", "53", "54", "55", "56", "60",
                                     "61", "62", "63", "64", "65", "66", "67", "70", "71",
                                     "72", "73", "74", "75", "98", "99", ""};
// A shorter list with its own ordinals: 1 means 06 here but 02 in kCstPisCofins, so the two tables
// can't be swapped.
const char* const kCstPisCofinsI100[] = {"01", "06", "07", "08", "09", "49", "99", ""};
const char* const kCstIpi[] = {"00", "01", "02", "03", "04", "05", "49", "50",
                               "51", "52", "53", "54", "55", "99", ""};

// 122 ICMS situations: none; origins 0 to 8 with the eleven situations each; the ten of the
// Simples Nacional; the single-phase fuel situations of origins 0 to 2. Codes "300", "400",
// "500", "102" and "202" thus stand twice.
const std::vector<QString>& TabelaCstIcms() {
    static const std::vector<QString> tabela = [] {
        std::vector<QString> t;
        t.reserve(kQuantidadeCstIcms);
        // Ordinal 0 is the empty situation, which shifts all the codes that follow by one.
        t.emplace_back();
        static const char* const situacoes[] = {"00", "10", "20", "30", "40", "41",
                                                "50", "51", "60", "70", "90"};
        // Fills ordinals 1 to 99 as 1 + origin * 11 + position. Origin 1 with situation 10, at
        // position 1, lands at 1 + 11 + 1 = 13 and reads 110.
        for (int origem = 0; origem <= 8; ++origem) {
            for (const char* s : situacoes) {
                t.push_back(QString::number(origem) + QLatin1String(s));
            }
        }
        // Takes ordinals 100 to 109. These codes are complete as they stand and get no origin in
        // front.
        for (const char* s :
             {"101", "102", "103", "201", "202", "203", "300", "400", "500", "900"}) {
            t.push_back(QLatin1String(s));
        }
        // Takes ordinals 110 to 121, four for each origin; the last is origin 2 with 61, giving
        // 261. Adding a situation to the first loop would move all of these.
        for (int origem = 0; origem <= 2; ++origem) {
            for (const char* s : {"02", "15", "53", "61"}) {
                t.push_back(QString::number(origem) + QLatin1String(s));
            }
        }
        return t;
    }();
    return tabela;
}

}  // namespace

// The overload is picked by the enumeration type of the argument, which then converts to its
// ordinal. None of the Codigo overloads throws: a value beyond its table becomes an empty field,
// so a wrong value shows up only as a gap in the line.
QString Codigo(TFxTipoEscrit v) {
    return DaTabela(kTipoEscrit, v);
}
QString Codigo(TFxIndSitEsp v) {
    return DaTabela(kIndSitEsp, v);
}
QString Codigo(TFxIndNatPJ v) {
    return DaTabela(kIndNatPJ, v);
}
QString Codigo(TFxIndAtiv v) {
    return DaTabela(kIndAtiv, v);
}
QString Codigo(TFxCodIncTrib v) {
    return DaTabela(kCodIncTrib, v);
}
QString Codigo(TFxIndAproCred v) {
    return DaTabela(kIndAproCred, v);
}
QString Codigo(TFxCodTipoCont v) {
    return DaTabela(kCodTipoCont, v);
}
QString Codigo(TFxIndRegCum v) {
    return DaTabela(kIndRegCum, v);
}
QString Codigo(TFxTipoItem v) {
    return DaTabela(kTipoItem, v);
}
QString Codigo(TFxIndOper v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxIndEmit v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxIndPgto v) {
    return DaTabela(kIndPgto, v);
}
QString Codigo(TFxIndTipoOper v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxEmitente v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxDoctoImporta v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxIndMovFisica v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxApuracaoIPI v) {
    return DaTabela(kApuracaoIPI, v);
}
QString Codigo(TFxNaturezaFrtContratado v) {
    return DaTabela(kNaturezaFrt, v);
}
// TextoParaNaturezaConta searches the same table in reverse, so the two stay matched when a code
// is added.
QString Codigo(TFxNaturezaConta v) {
    return DaTabela(kNaturezaConta, v);
}
QString Codigo(TFxLocalExecServico v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxIndCodIncidencia v) {
    return DaTabela(kIndCodIncidencia, v);
}
QString Codigo(TFxIndCTA v) {
    return DaTabela(kIndCTA, v);
}
QString Codigo(TFxIndEscrituracao v) {
    return DaTabela(kIndEscrituracao, v);
}
QString Codigo(TFxIndAJ v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxCodAj v) {
    return DaTabela(kCodAj, v);
}
QString Codigo(TFxNatCredDesc v) {
    return DaTabela(kNatCredDesc, v);
}
QString Codigo(TFxCodCred v) {
    return DaTabela(kCodCred, v);
}
QString Codigo(TFxIndCredOri v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxIndRec v) {
    return DaTabela(kIndRec, v);
}
QString Codigo(TFxIndDescCred v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxIndNatRetFonte v) {
    return DaTabela(kIndNatRetFonte, v);
}
QString Codigo(TFxIndOrigemDiversas v) {
    return DaTabela(kIndOrigemDiversas, v);
}
QString Codigo(TFxIndNatDeducao v) {
    return DaTabela(kZeroUm, v);
}
QString Codigo(TFxInd_Rec v) {
    return DaTabela(kIndInd_Rec, v);
}

// A version beyond the table stops with an error instead of leaving the field empty. The name in
// that message is a label and differs from the parameter's type.
QString CodVerParaTexto(TFxVersaoLeiauteSPEDContribuicoes v) {
    return DaTabelaOuErro(kCodVer, v, "TFxCodVer");
}

// Pads without cutting: 7 gives 07, 12 stays 12, and a number of three digits keeps all three.
QString OrdinalDoisDigitos(int ordinal) {
    return QString::number(ordinal).rightJustified(2, QChar('0'));
}

QString CodSitFParaTexto(TFxCodSitF v) {
    return DaTabelaOuErro(kCodSitF, v, "TFxCodSitF");
}

// The ordinal is the code itself, so the numbering of the enumeration decides the output and no
// range is checked. Only bccVazio is set apart, since its ordinal would otherwise be printed as a
// code.
QString NatBcCredParaTexto(TFxNatBcCred v) {
    return v == bccVazio ? QString() : OrdinalDoisDigitos(v);
}

QString OrdinalParaTexto(int ordinal) {
    return QString::number(ordinal);
}

// Lenient, unlike CodContParaTexto: a value beyond the table leaves the origin empty and raises
// nothing. Ordinal 1 gives 3.
QString OrigemProcessoParaTexto(TFxOrigemProcesso v) {
    return DaTabela(kOrigemProcesso, v);
}

// The codes jump after the fourth: ordinal 3 gives 04 and ordinal 4 gives 31.
QString CodContParaTexto(TFxCodCont v) {
    return DaTabelaOuErro(kCodCont, v, "TFxCodCont");
}

QString IndTipCoopParaTexto(TFxIndTipCoop v) {
    return DaTabelaOuErro(kIndTipCoop, v, "TFxIndTipCoop");
}

QString TabCodAjBaseCalcContribParaTexto(TFxTabCodAjBaseCalcContrib v) {
    return DaTabelaOuErro(kTabCodAj, v, "TFxTabCodAjBaseCalcContrib");
}

QString IndicadorApropAjusteParaTexto(TFxIndicadorApropAjuste v) {
    return DaTabelaOuErro(kApropAjuste, v, "TFxIndicadorApropAjuste");
}

QString IndOrigCredParaTexto(TFxIndOrigCred v) {
    return DaTabela(kIndOrigCred, v);
}

QString IdentBemImobParaTexto(TFxIdentBemImob v) {
    return DaTabela(kIdentBemImob, v);
}

QString IndUtilBemImobParaTexto(TFxIndUtilBemImob v) {
    return DaTabela(kIndUtilBemImob, v);
}

QString IndNrParcParaTexto(TFxIndNrParc v) {
    return DaTabela(kIndNrParc, v);
}

// The two special values are tested first because their ordinals aren't their codes; the rest
// print their ordinal as one unpadded number.
QString IndFrtParaTexto(TFxIndFrt v) {
    if (v == tfSemCobrancaFrete) {
        return QStringLiteral("9");
    }
    if (v == tfNenhum) {
        return QString();
    }
    return OrdinalParaTexto(v);
}

QString CstPisParaTexto(TFxCstPis v) {
    return DaTabelaCst(kCstPisCofins, v, "TFxCstPis");
}

// Reads the same table as CstPisParaTexto; only the type named in the error differs.
QString CstCofinsParaTexto(TFxCstCofins v) {
    return DaTabelaCst(kCstPisCofins, v, "TFxCstCofins");
}

QString CstPisCofinsParaTexto(TFxCstPisCofins v) {
    return DaTabelaCst(kCstPisCofinsI100, v, "TFxCstPisCofins");
}

// Has its own range check because the table is a vector built at run time, which the array helpers
// can't take.
QString CstIcmsParaTexto(TFxCstIcms v) {
    const std::vector<QString>& t = TabelaCstIcms();
    if (v < 0 || static_cast<std::size_t>(v) >= t.size()) {
        throw EFxSPEDPisCofinsException(
            QStringLiteral("Valor %1 fora da tabela de TFxCstIcms").arg(v));
    }
    return t[static_cast<std::size_t>(v)];
}

QString CstIpiParaTexto(TFxCstIpi v) {
    return DaTabelaCst(kCstIpi, v, "TFxCstIpi");
}

// The match is exact: a lower-case s, surrounding spaces or an empty text all throw, and there is
// no default kind of account.
TFxIndCTA TextoParaIndCTA(const QString& texto) {
    if (texto == QLatin1String("S")) {
        return indCTASintetica;
    }
    if (texto == QLatin1String("A")) {
        return indCTAnalitica;
    }
    throw EFxSPEDPisCofinsException(
        QStringLiteral("Valor informado [%1] deve estar entre (S e A)").arg(texto));
}

// The position found becomes the ordinal, so 09, at index 5, gives the sixth value. The text must
// have both digits: 9 alone throws. The loop follows the table's size, but the codes in the error
// message are written by hand and need updating with it.
TFxNaturezaConta TextoParaNaturezaConta(const QString& texto) {
    for (int i = 0; i < static_cast<int>(std::size(kNaturezaConta)); ++i) {
        if (texto == QLatin1String(kNaturezaConta[i])) {
            return static_cast<TFxNaturezaConta>(i);
        }
    }
    throw EFxSPEDPisCofinsException(
        QStringLiteral("Valor informado [%1] deve estar entre (01,02,03,04,05 e 09)").arg(texto));
}

}  // namespace tools::sped::efdcontrib
