/*
 * Tells whether an RPS has a recipient other than the taker, checks that recipient's data and
 * copies it into the DPS person group. ValidarDestinatarioRTC stops at the first gap and returns
 * its text, while PreencherDestinatarioDPS copies without checking, so the check has to run first
 * if the group must be complete. Both pass the document through DocumentoSemPontuacao, so the
 * value checked is the value written.
 */
#include "nfse/rps/core/destinatario_rtc.h"

#include "nfse/library/model/core/conversao_nfse.h"
#include "platform/fxutil/validadores_cadastro.h"

#include <QStringList>

namespace nfse {

QString DocumentoSemPontuacao(const QString& ADocumento) {
    QString s;
    // The ranges are plain ASCII, so an accented letter is dropped like a dot or a slash:
    // "12.abc.345/01de-35" gives "12ABC34501DE35".
    for (const QChar c : ADocumento)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            s += c.toUpper();
    return s;
}

bool DestinatarioDiferenteDoTomador(const QString& AIndicador) {
    return nfse::library::StrToindDest(AIndicador.trimmed()) ==
           nfse::library::TindDest::idTomadorAdquirenteIguais;
}

QString ValidarDestinatarioRTC(const TDadosDestinatarioRTC& ADestinatario) {
    const TDadosDestinatarioRTC& d = ADestinatario;
    if (d.CNPJCPF.isEmpty())
        return QStringList{
            QStringLiteral(
                "  O indicador RTC desta nota informa que o destinatario e diferente do tomador,"),
            QStringLiteral("  mas o CPF/CNPJ do destinatario nao foi informado."),
            QString(),
            QStringLiteral(
                "  Se o tomador tambem for o destinatario, abra o RPS > 1. Nota e partes,"),
            QStringLiteral("  marque \"Tomador tambem e o destinatario\" e confirme a nota."),
            QStringLiteral(
                "  Se for outra pessoa ou empresa, preencha o CPF/CNPJ na secao Destinatario."),
        }
            .join(QStringLiteral("\r\n"));
    // The document is reduced first because users type it with punctuation; the caller's text
    // stays as it was.
    if (!platform::fxutil::DocumentoCPFCNPJValido(DocumentoSemPontuacao(d.CNPJCPF)))
        return QStringLiteral(
            "Destinatario RTC invalido: corrija o CPF/CNPJ na secao Destinatario da NFS-e.");
    const auto incompleto = [](const char* campo) {
        return QStringLiteral(
                   "Destinatario RTC incompleto: informe %1 na secao Destinatario da NFS-e.")
            .arg(QString::fromLatin1(campo));
    };
    if (d.Nome.isEmpty())
        return incompleto("Nome / razao social");
    if (d.Endereco.isEmpty())
        return incompleto("Logradouro");
    if (d.Numero.isEmpty())
        return incompleto("Numero");
    if (d.Bairro.isEmpty())
        return incompleto("Bairro");
    if (d.CEP.isEmpty())
        return incompleto("CEP");
    // Code, city and UF share one message because the user fills them by selecting a municipality,
    // not by typing each one.
    if (d.CodigoMunicipio <= 0 || d.Cidade.isEmpty() || d.UF.isEmpty())
        return QStringLiteral(
            "Destinatario RTC incompleto: selecione Municipio na secao Destinatario da NFS-e.");
    return {};
}

// Overwrites the fields below and leaves the rest of ADest alone. Complement, phone and e-mail are
// optional, so they may arrive empty and are copied that way.
void PreencherDestinatarioDPS(const TDadosDestinatarioRTC& ADestinatario,
                              nfse::library::TDadosdaPessoa& ADest) {
    const TDadosDestinatarioRTC& d = ADestinatario;
    ADest.CNPJCPF = DocumentoSemPontuacao(d.CNPJCPF);
    ADest.xNome = d.Nome;
    ADest.fone = d.Telefone;
    ADest.email = d.Email;
    ADest.xPais = QStringLiteral("BRASIL");
    ADest.ender.xLgr = d.Endereco;
    ADest.ender.nro = d.Numero;
    ADest.ender.xCpl = d.Complemento;
    ADest.ender.xBairro = d.Bairro;
    ADest.ender.endNac.cMun = d.CodigoMunicipio;
    ADest.ender.endNac.CEP = d.CEP;
    ADest.ender.endNac.UF = d.UF;
    ADest.ender.endNac.xMunicipio = d.Cidade;
}

}  // namespace nfse
