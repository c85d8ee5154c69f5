/*
 * Holds the rules of the tax classification catalogue that need no database: the rate types on
 * offer, the SQL condition for a document kind, the search match and the validation before a
 * write. ValidarClassificacaoRTC is the centre: it trims the record in place, collects the missing
 * fields through PendenciasClassificacaoRTC, and then applies the format and range rules one at a
 * time. SomenteDigitos serves both that validation and the search, where it decides between
 * matching a code and matching a description.
 */
#include "tax/rtc/core/catalogo_rtc.h"

#include "platform/fxutil/chave_sem_acentos.h"

namespace tax {

namespace m = mensagens_catalogo_rtc;

const QStringList& TiposAliquotaRTC() {
    static const QStringList tipos = {
        QStringLiteral("Fixa"), QStringLiteral("Padrao"), QStringLiteral("Sem aliquota"),
        QStringLiteral("Uniforme nacional (referencia)"), QStringLiteral("Uniforme setorial")};
    return tipos;
}

// The text starts with a space because it is appended straight after a table name; dcTodos falls
// out of the switch and adds no condition.
QString FiltroDocumentoClassificacaoRTC(TDocumentoClassificacaoRTC Documento) {
    switch (Documento) {
        case TDocumentoClassificacaoRTC::dcNFe:
            return QStringLiteral(" where IND_NFE = '1'");
        case TDocumentoClassificacaoRTC::dcNFCe:
            return QStringLiteral(" where IND_NFCE = '1'");
        case TDocumentoClassificacaoRTC::dcCTe:
            return QStringLiteral(" where IND_CTE = '1'");
        case TDocumentoClassificacaoRTC::dcCTeOS:
            return QStringLiteral(" where IND_CTEOS = '1'");
        case TDocumentoClassificacaoRTC::dcTodos:
            break;
    }
    return {};
}

framework::TDefinicaoCadastro DefinicaoCatalogoRTC() {
    framework::TDefinicaoCadastro d;
    d.Titulo = QString::fromUtf8("Classificações Tributárias (cClassTrib)");
    d.Tabela = QStringLiteral("TB_RTC_CLASSIFICACAO");
    d.Chave = QStringLiteral("CCLASSTRIB");
    d.Descricao = QStringLiteral("DESCRICAO");
    d.CampoClassificacao = QStringLiteral("CST_IBSCBS");
    d.Regras.CodigoManual = true;
    return d;
}

bool SomenteDigitos(const QString& Texto) {
    if (Texto.isEmpty())
        return false;
    // Compares with ASCII 0 to 9 because QChar::isDigit would also accept the digits of other
    // scripts.
    for (QChar c : Texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool ClassificacaoAtendeBusca(const TClassificacaoRTC& Classificacao, const QString& Texto) {
    const QString t = Texto.trimmed();
    if (t.isEmpty())
        return true;
    // A text of digits is never looked up in the description, and a prefix is not enough: for code
    // 410004 with CST 410, "410" and "410004" match but "41000" does not.
    if (SomenteDigitos(t))
        return Classificacao.Codigo.trimmed() == t || Classificacao.CST.trimmed() == t;
    return platform::fxutil::ContemSemAcentos(Classificacao.Descricao, t);
}

TClassificacaoRTC NovaClassificacaoRTC() {
    return {};
}

bool ClassificacaoIdentificada(const TClassificacaoRTC& Classificacao) {
    return !Classificacao.Codigo.isEmpty();
}

QString DescreverClassificacaoRTC(const TClassificacaoRTC& Classificacao) {
    return Classificacao.Codigo + QStringLiteral(" - ") + Classificacao.Descricao;
}

// Does not trim, so a field of blanks counts as filled unless the caller trimmed it first, as
// ValidarClassificacaoRTC does.
QStringList PendenciasClassificacaoRTC(const TClassificacaoRTC& Classificacao) {
    QStringList p;
    if (Classificacao.Codigo.isEmpty())
        p << QStringLiteral("Informe o cClassTrib.");
    if (Classificacao.CST.isEmpty())
        p << QStringLiteral("Informe o CST IBS/CBS.");
    if (Classificacao.Descricao.isEmpty())
        p << QString::fromUtf8("Informe a descrição.");
    if (Classificacao.TipoAliquota.isEmpty())
        p << QString::fromUtf8("Informe o tipo de alíquota.");
    return p;
}

QString ValidarClassificacaoRTC(framework::TAcaoCadastroSimples Acao,
                                const TClassificacaoRTC& Anterior, TClassificacaoRTC& Dados) {
    using framework::TAcaoCadastroSimples;
    if (Acao == TAcaoCadastroSimples::csExcluir)
        return {};
    // The trimmed texts stay in Dados even when a later rule refuses the record.
    Dados.Codigo = Dados.Codigo.trimmed();
    Dados.CST = Dados.CST.trimmed();
    Dados.Descricao = Dados.Descricao.trimmed();
    Dados.TipoAliquota = Dados.TipoAliquota.trimmed();
    const bool edicao = Acao == TAcaoCadastroSimples::csEditar;
    // Comes before the required fields, so clearing the code during an edit is reported as a
    // changed code, not as a missing one.
    if (edicao && Dados.Codigo != Anterior.Codigo)
        return m::kCodigoAlterado;
    // Missing fields are reported together, one per line; the rules after this return a single
    // message.
    const QStringList pendencias = PendenciasClassificacaoRTC(Dados);
    if (!pendencias.isEmpty())
        return pendencias.join(QLatin1Char('\n'));
    // A stored type that left the list stays valid while it is not changed.
    if (!TiposAliquotaRTC().contains(Dados.TipoAliquota) &&
        !(edicao && Dados.TipoAliquota == Anterior.TipoAliquota.trimmed()))
        return m::kTipoForaDaLista;
    if (Dados.Codigo.size() != 6 || !SomenteDigitos(Dados.Codigo))
        return m::kCodigoSeisDigitos;
    if (Dados.CST.size() != 3 || !SomenteDigitos(Dados.CST))
        return m::kCSTTresDigitos;
    // The lengths were checked above, so both sides have three digits: code 410004 requires CST
    // 410.
    if (Dados.Codigo.left(3) != Dados.CST)
        return m::kCSTDiferente;
    const Currency cem = Currency::FromInt(100);
    // Both limits are accepted: 0 and 100 pass, while -0.0001 and 100.01 are refused.
    if (Dados.ReducaoIBS < Currency() || Dados.ReducaoIBS > cem || Dados.ReducaoCBS < Currency() ||
        Dados.ReducaoCBS > cem)
        return m::kReducoes;
    return {};
}

}  // namespace tax
