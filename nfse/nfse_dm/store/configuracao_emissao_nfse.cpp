/*
 * Reads the company row and the fiscal configuration row into the two records the emission module
 * is configured with, and runs the module's database operations. LerParametrosConfiguracaoNFSe is
 * the centre: it loads the configuration, calls LerDadosPrestador for the company and logo, then
 * merges both with the workstation's settings. ConfigurarEmissaoNFSe passes the result to the
 * module, which must have happened before the three operations at the end are used. Those create a
 * connection per call and let errors through to the caller.
 */
#include "nfse/nfse_dm/store/configuracao_emissao_nfse.h"

#include <QFile>
#include <QFileInfo>

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "nfse/nfse_dm/store/nfse_emissao_fx.h"
#include "platform/base/recusa.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace nfse {

namespace {

// Both codes come from scalar sub-selects, so a state missing from TBUF leaves UF_CODIBGE null and
// the company row is still returned; an inner join would lose the row and look like an
// unregistered company.
const QString kEmpresa = QStringLiteral(
    "select E.EMP_CNPJCPF, E.EMP_RAZAOSOCIAL, E.EMP_INSCMUNICIPAL, E.EMP_INSCESTRG,\r\n"
    "  E.EMP_CIDADE, E.EMP_UF, E.EMP_FONE, E.EMP_EMAIL, E.EMP_REGIMETRIBUTARIO,\r\n"
    "  E.EMP_ALIQSIMPLES, E.EMP_LOGOMARCA,\r\n"
    "  (select FN_NFE_CIDADE_IBGE(E.EMP_CIDADE, E.EMP_UF) from RDB$DATABASE) as CID_CODIBGE,\r\n"
    "  (select U.UF_CODIBGE from TBUF U where U.UF_IDUF = E.EMP_UF) as UF_CODIBGE\r\n"
    "from TBEMPRESA E\r\n"
    "where E.EMP_IDEMPRESA = 1");

// The product line of the DANFSe.
const QString kDescricaoSistema = QStringLiteral("Morlan - Davudezoz Ovodivire");

// Null reads as empty text, so callers can trim, filter and compare without a null test.
QString Texto(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QString() : f.AsString();
}

// Null reads as 0; a state not found in TBUF therefore gives CodigoUF 0 rather than an error.
int Inteiro(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsInteger();
}

// Keeps ASCII letters and digits, in upper case: "12.ABC.345/01DE-35" becomes "12ABC34501DE35".
// The test against 128 is needed because isLetterOrNumber also accepts accented letters and digits
// of other scripts.
QString LetrasEDigitos(const QString& texto) {
    QString r;
    for (const QChar c : texto)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            r += c.toUpper();
    return r;
}

// Keeps 0 to 9 alone: "1.234.567-8" becomes "12345678", and text without digits becomes empty.
QString Digitos(const QString& texto) {
    QString r;
    for (const QChar c : texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

}  // namespace

// ALogo is an output: it is overwritten on success, ending empty when neither source has bytes,
// and left untouched when the company is missing.
TDadosPrestadorNFSe LerDadosPrestador(platform::db::Connection& AConexao,
                                      const QString& AArquivoLogo, QString& ALogo) {
    platform::db::Query q(AConexao);
    q.Open(kEmpresa);
    if (q.Eof())
        throw platform::base::ERecusa(
            QString::fromUtf8("A empresa prestadora da NFS-e não está cadastrada."));
    TDadosPrestadorNFSe d;
    // Letters stay in the CNPJ, which may be alphanumeric, while the two registrations below are
    // cut down to digits.
    d.CNPJ = LetrasEDigitos(Texto(q, "EMP_CNPJCPF"));
    d.RazaoSocial = Texto(q, "EMP_RAZAOSOCIAL").trimmed();
    d.InscricaoMunicipal = Digitos(Texto(q, "EMP_INSCMUNICIPAL"));
    d.InscricaoEstadual = Digitos(Texto(q, "EMP_INSCESTRG"));
    d.Cidade = Texto(q, "EMP_CIDADE").trimmed();
    d.CodigoMunicipio = Inteiro(q, "CID_CODIBGE");
    d.CodigoUF = Inteiro(q, "UF_CODIBGE");
    d.Telefone = Texto(q, "EMP_FONE").trimmed();
    d.Email = Texto(q, "EMP_EMAIL").trimmed();
    const QString regime = Texto(q, "EMP_REGIMETRIBUTARIO").trimmed();
    // "M" sets both flags, "S" sets just this one, and any other value, a blank or a lower-case
    // letter sets neither.
    d.OptanteSimplesNacional = regime == QLatin1String("M") || regime == QLatin1String("S");
    d.MEI = regime == QLatin1String("M");
    const platform::db::Field& aliquota = q.FieldByName(QStringLiteral("EMP_ALIQSIMPLES"));
    d.AliquotaSimplesNacional =
        aliquota.IsNull() ? platform::base::Currency() : aliquota.AsCurrency();
    const platform::db::Field& logo = q.FieldByName(QStringLiteral("EMP_LOGOMARCA"));
    QByteArray bytes = logo.IsNull() ? QByteArray() : logo.AsBytes();
    q.Close();
    // An empty logo column counts like a null one. A file that cannot be opened leaves the logo
    // empty without an error, so a missing image does not stop the configuration.
    if (bytes.isEmpty() && !AArquivoLogo.isEmpty() && QFileInfo::exists(AArquivoLogo)) {
        QFile f(AArquivoLogo);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    // Latin-1 maps each byte to the character of the same value, so FF D8 survives and toLatin1
    // gives the bytes back; decoding as UTF-8 would replace bytes that are not valid text.
    ALogo = QString::fromLatin1(bytes);
    return d;
}

// The configuration row is checked before the company is read, so when both are missing the
// refusal is the one about the certificate. ADados is assigned only after that check.
TParametrosConfiguracaoNFSe LerParametrosConfiguracaoNFSe(platform::db::Connection& AConexao,
                                                          TDadosPrestadorNFSe& ADados,
                                                          QByteArray AChave) {
    if (AChave.isEmpty())
        AChave = dfe::ChaveSenhasNFe();
    const std::optional<dfe::TConfiguracaoNFe> c = dfe::LerConfiguracaoNFe(AConexao, AChave);
    if (!c)
        throw platform::base::ERecusa(
            QStringLiteral("Configure o certificado e o ambiente fiscal da empresa."));
    const QString programa = framework::PastaExecutavel();
    TParametrosConfiguracaoNFSe p;
    QString logo;
    ADados = LerDadosPrestador(AConexao, framework::ArquivoLogomarca(programa), logo);
    p.DiretorioAplicacao = programa;
    p.NumeroSerieCertificado = c->CertificadoNumero;
    p.SenhaCertificado = c->CertificadoSenha;
    p.ProxyHost = c->ProxyHost;
    p.ProxyPorta = c->ProxyPorta;
    p.ProxyUsuario = c->ProxyUsuario;
    p.ProxySenha = c->ProxySenha;
    p.EmailRemetente = c->Email;
    p.EmailServidor = c->SMTPServidor;
    p.EmailPorta = c->SMTPPorta;
    p.EmailUsuario = c->SMTPUsuario;
    p.EmailSenha = c->SMTPSenha;
    // "S" implicit TLS; anything else STARTTLS required (the data module never sends the
    // password in the clear).
    p.EmailUsaSSL = c->SMTPSenhaSegura.trimmed() == QLatin1String("S");
    p.EmailUsaTLS = !p.EmailUsaSSL;
    p.CNPJPrestador = ADados.CNPJ;
    p.InscricaoMunicipal = ADados.InscricaoMunicipal;
    p.RazaoSocialPrestador = ADados.RazaoSocial;
    p.CodigoMunicipioPrestador = ADados.CodigoMunicipio;
    p.CidadePrestador = ADados.Cidade;
    // The name is appended without a separator, so the program folder has to end in one.
    p.LogoPrefeitura = programa + QStringLiteral("logomarca_prefeitura.png");
    p.LogoPrestador = logo;
    p.DescricaoSistema = kDescricaoSistema;
    const framework::TConfigINI& ini = framework::ConfigINI();
    p.TelefoneSistema = ini.EnvioNFe().FoneSuporte().trimmed();
    p.VersaoAplicativo = framework::VersaoAplicativo();
    // Production needs an explicit "P"; "H", a blank or any other value selects the test
    // environment.
    p.Producao = c->TipoAmbiente.trimmed() == QLatin1String("P");
    p.PastaCertificados = ini.EnvioNFe().PastaCertificados().trimmed();
    p.ModuloPKCS11 = ini.EnvioNFe().ModuloPKCS11().trimmed();
    p.ArquivoCA = ini.EnvioNFe().ArquivoCA().trimmed();
    p.PastaConfianca = ini.EnvioNFe().PastaConfianca().trimmed();
    p.EnderecoProducaoV2 = ini.NFSe().EnderecoProducaoV2().trimmed();
    p.TitularesAutoridade = ini.NFSe().TitularesAutoridade();
    return p;
}

// If reading fails, the exception leaves before Configurar is called and the module keeps its
// previous settings.
void ConfigurarEmissaoNFSe(TdmNFSeEmissaoFx& dm, const QByteArray& AChave) {
    TParametrosConfiguracaoNFSe p;
    TDadosPrestadorNFSe d;
    {
        // The records are declared outside this block so that the connection is already released
        // when the module is configured.
        const std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
        p = LerParametrosConfiguracaoNFSe(*conexao, d, AChave);
    }
    dm.Configurar(p, d);
}

// The module's repository keeps a pointer to this connection, so it must live until Emitir
// returns.
TResultadoEmissaoNFSe EmitirRPS(TdmNFSeEmissaoFx& dm, std::int32_t ACodigo) {
    const std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoTransacional();
    return dm.Emitir(ACodigo, *conexao);
}

// An exception here does not mean nothing changed: on E2404 the module may free the reservation
// first and then raise its message.
void RecuperarRPS(TdmNFSeEmissaoFx& dm, std::int32_t ACodigo) {
    const std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoTransacional();
    dm.RecuperarAutorizacao(ACodigo, *conexao);
}

QString ConferirRTCEmitida(TdmNFSeEmissaoFx& dm, std::int32_t ACodigo, const QString& AXML) {
    const std::unique_ptr<platform::db::Connection> conexao = framework::CriarConexaoFireDAC();
    return dm.ConferirRTC(ACodigo, AXML, *conexao);
}

}  // namespace nfse
