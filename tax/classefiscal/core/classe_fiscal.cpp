/*
 * Holds the rules of a fiscal class record: defaults, comparison, validation and the clearing of
 * rates that the chosen CST codes rule out. PrepararClasseFiscal joins them for an insert or edit:
 * it refuses changed key fields, validates, normalises and then fills the description. Errors
 * travel as message text, and an empty string means the data passed. The functions keep no state
 * between calls, and the adjusting ones change the given record in place.
 */
#include "tax/classefiscal/core/classe_fiscal.h"

#include "framework/common/core/campos_obrigatorios.h"

#include <initializer_list>

namespace tax {

namespace {

// A CST read as an integer; -1 when it is not one.
int NumeroCST(const QString& CST) {
    bool ok = false;
    // "00" reads as 0 and "07" as 7. Empty text fails the conversion, and the resulting -1 lies
    // outside the lists and ranges tested below.
    const int n = CST.trimmed().toInt(&ok);
    return ok ? n : -1;
}

bool Entre(int Valor, std::initializer_list<int> Lista) {
    for (int v : Lista)
        if (v == Valor)
            return true;
    return false;
}

}  // namespace

framework::TDefinicaoCadastro DefinicaoClasseFiscal() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QStringLiteral("Classes Fiscais");
    d.Tabela = "TB_CLASSE_FISCAL";
    d.Chave = "ID_CLASSE_FISCAL";
    // The description column is the NCM, in step with PrepararClasseFiscal, which copies the NCM
    // into the record's description.
    d.Descricao = "NCM";
    d.Regras.Perfil = framework::TPerfilCadastro::pcClasseFiscal;
    return d;
}

// Drops the dots, wants exactly eight digits and groups them 2-2-2-1-1: 12345678 becomes
// 12.34.56.7.8. Text already in that form comes back unchanged; other characters or lengths give
// an empty string.
QString FormatarNCM(const QString& Texto) {
    const QString t = Texto.trimmed();
    QString digitos;
    for (QChar c : t) {
        // The explicit range admits ASCII digits only, where QChar::isDigit would also accept
        // those of other scripts.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
        else if (c != QLatin1Char('.'))
            return {};
    }
    if (digitos.size() != 8)
        return {};
    return digitos.mid(0, 2) + '.' + digitos.mid(2, 2) + '.' + digitos.mid(4, 2) + '.' +
           digitos.mid(6, 1) + '.' + digitos.mid(7, 1);
}

// These defaults already agree with the adjusting rules: ICMS 00 goes with a base of 100, and 07
// carries no PIS or COFINS rate.
TDadosClasseFiscal NovaClasseFiscal() {
    TDadosClasseFiscal d;
    d.CSTICMS = QStringLiteral("00");
    d.BaseICMS = Currency::FromInt(100);
    d.CSTPIS = QStringLiteral("07");
    d.CSTCOFINS = QStringLiteral("07");
    return d;
}

TRegistroClasseFiscal NovoRegistroClasseFiscal() {
    TRegistroClasseFiscal r;
    r.ClasseFiscal = NovaClasseFiscal();
    return r;
}

// Texts are compared exactly, so the same NCM with and without dots counts as different.
bool ClasseFiscalIgual(const TDadosClasseFiscal& A, const TDadosClasseFiscal& B) {
    return A.NCM == B.NCM && A.UF == B.UF && A.CSTICMS == B.CSTICMS && A.CSOSN == B.CSOSN &&
           A.CSTIPI == B.CSTIPI && A.CSTPIS == B.CSTPIS && A.CSTCOFINS == B.CSTCOFINS &&
           A.CFOP == B.CFOP && A.AliquotaICMS == B.AliquotaICMS && A.BaseICMS == B.BaseICMS &&
           A.AliquotaIPI == B.AliquotaIPI && A.AliquotaPIS == B.AliquotaPIS &&
           A.AliquotaCOFINS == B.AliquotaCOFINS && A.BaseST == B.BaseST &&
           A.AliquotaST == B.AliquotaST && A.MVA == B.MVA;
}

bool RegistroClasseFiscalIgual(const TRegistroClasseFiscal& A, const TRegistroClasseFiscal& B) {
    return A.Codigo == B.Codigo && A.Descricao == B.Descricao &&
           ClasseFiscalIgual(A.ClasseFiscal, B.ClasseFiscal);
}

bool PercentuaisNegativos(const TDadosClasseFiscal& d) {
    const Currency zero;
    for (const Currency& v : {d.AliquotaICMS, d.BaseICMS, d.AliquotaIPI, d.AliquotaPIS,
                              d.AliquotaCOFINS, d.BaseST, d.AliquotaST, d.MVA})
        if (v < zero)
            return true;
    return false;
}

// Missing fields are reported together first; after that the first failed check decides the
// message. The format checks can therefore count on the required texts not being blank.
QString ValidarClasseFiscal(const TDadosClasseFiscal& d, const QString& Regime) {
    using namespace mensagens_classe_fiscal;
    using framework::TCampoObrigatorio;
    // Any regime other than N, an empty one included, makes the CSOSN mandatory.
    const bool exigeCSOSN = Regime.trimmed() != QLatin1String("N");
    QVector<TCampoObrigatorio> campos{
        TCampoObrigatorio::Criar(QStringLiteral("NCM"), !d.NCM.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("CFOP"), d.CFOP > 0),
        TCampoObrigatorio::Criar(QStringLiteral("UF"), !d.UF.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("CST de ICMS"), !d.CSTICMS.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("CST de PIS"), !d.CSTPIS.trimmed().isEmpty()),
        TCampoObrigatorio::Criar(QStringLiteral("CST de COFINS"),
                                 !d.CSTCOFINS.trimmed().isEmpty())};
    if (exigeCSOSN)
        campos << TCampoObrigatorio::Criar(QStringLiteral("CSOSN"), !d.CSOSN.trimmed().isEmpty());
    const QString faltam = framework::MensagemCamposObrigatorios(campos);
    if (!faltam.isEmpty())
        return faltam;
    if (FormatarNCM(d.NCM).isEmpty())
        return kNCMOitoDigitos;
    if (d.UF.size() != 2)
        return kUFInvalida;
    // Lengths are taken from the untrimmed text, so "07" followed by a blank is refused here
    // although the required-field check accepted it.
    if (d.CSTICMS.size() != 2 || d.CSTPIS.size() != 2 || d.CSTCOFINS.size() != 2)
        return kConfiraCSTs;
    if (!d.CSTIPI.trimmed().isEmpty() && d.CSTIPI.size() != 2)
        return kCSTIPIInvalido;
    if (d.CSOSN.size() > 3 || (exigeCSOSN && d.CSOSN.trimmed().isEmpty()))
        return kConfiraCSOSN;
    if (PercentuaisNegativos(d))
        return kPercentuaisNegativos;
    return {};
}

void AjustarICMSClasseFiscal(TDadosClasseFiscal& d) {
    const int cst = NumeroCST(d.CSTICMS);
    if (cst < 0)
        return;
    // CST 40 loses rate and base, 10 gets a base of 100, and 20 falls in neither branch and keeps
    // what was typed.
    if (Entre(cst, {30, 40, 41, 50, 51, 60})) {
        d.AliquotaICMS = Currency();
        d.BaseICMS = Currency();
    } else if (cst == 0 || cst == 10) {
        d.BaseICMS = Currency::FromInt(100);
    }
    // Decided apart from the branch above: 30 has lost its own rate and base but keeps the ST
    // values, while 00 keeps its rate and loses them.
    if (!Entre(cst, {10, 30, 70})) {
        d.BaseST = Currency();
        d.AliquotaST = Currency();
        d.MVA = Currency();
    }
}

void AjustarIPIClasseFiscal(TDadosClasseFiscal& d) {
    const int cst = NumeroCST(d.CSTIPI);
    // An empty CST reads as -1 and needs its own test. Codes such as 0, 49 and 50 lie outside both
    // ranges and keep their rate.
    if (d.CSTIPI.trimmed().isEmpty() || (cst >= 1 && cst <= 4) || (cst >= 51 && cst <= 55))
        d.AliquotaIPI = Currency();
}

void AjustarPISClasseFiscal(TDadosClasseFiscal& d) {
    // 5 is not in the list, so its rate stays.
    if (Entre(NumeroCST(d.CSTPIS), {4, 6, 7, 8, 9}))
        d.AliquotaPIS = Currency();
}

void AjustarCOFINSClasseFiscal(TDadosClasseFiscal& d) {
    if (Entre(NumeroCST(d.CSTCOFINS), {4, 6, 7, 8, 9}))
        d.AliquotaCOFINS = Currency();
}

void NormalizarClasseFiscal(TDadosClasseFiscal& d, const TDadosClasseFiscal& Anterior, bool Novo) {
    // On an edit the rules run only for a CST that changed, so correcting a rate alone is not
    // undone. 90 is left out because AjustarICMSClasseFiscal would clear its ST values.
    if ((Novo || d.CSTICMS != Anterior.CSTICMS) && d.CSTICMS != QLatin1String("90"))
        AjustarICMSClasseFiscal(d);
    if (Novo || d.CSTIPI != Anterior.CSTIPI)
        AjustarIPIClasseFiscal(d);
    if (Novo || d.CSTPIS != Anterior.CSTPIS)
        AjustarPISClasseFiscal(d);
    if (Novo || d.CSTCOFINS != Anterior.CSTCOFINS)
        AjustarCOFINSClasseFiscal(d);
}

QString PrepararClasseFiscal(framework::TAcaoCadastroSimples Acao,
                             const TRegistroClasseFiscal& Original, TRegistroClasseFiscal& Dados) {
    using framework::TAcaoCadastroSimples;
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    TDadosClasseFiscal& d = Dados.ClasseFiscal;
    const TDadosClasseFiscal& o = Original.ClasseFiscal;
    // The comparison is on raw text, so even retyping the stored NCM without its dots counts as a
    // changed key.
    if (Acao == TAcaoCadastroSimples::csEditar &&
        (d.NCM != o.NCM || d.CFOP != o.CFOP || d.UF != o.UF))
        return mensagens_classe_fiscal::kChaveFixa;
    // Passing N means a blank CSOSN is accepted here; one longer than three characters is still
    // refused.
    const QString erro = ValidarClasseFiscal(d, QStringLiteral("N"));
    if (!erro.isEmpty())
        return erro;
    // Runs after validation, so a refused record goes back to the caller unaltered.
    NormalizarClasseFiscal(d, o, Acao == TAcaoCadastroSimples::csIncluir);
    // Validation has already proved the NCM can be formatted, so the result is not empty. An edit
    // keeps the stored spelling, which the key check has just matched.
    if (Acao == TAcaoCadastroSimples::csIncluir)
        d.NCM = FormatarNCM(d.NCM);
    Dados.Descricao = d.NCM;
    return {};
}

bool IdentificarClasseFiscal(const TRegistroClasseFiscal& Dados) {
    return !Dados.Codigo.isEmpty();
}

QString DescreverClasseFiscal(const TRegistroClasseFiscal& Dados) {
    return Dados.Descricao;
}

}  // namespace tax
