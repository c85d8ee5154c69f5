/*
 * Reads the exporter's settings on demand: a property hands a section, key and default to the INI
 * reader and keeps no value. The section objects hold only key descriptors and a pointer to the
 * TConfigINI that owns them, which must outlive them. One shared TConfigINI serves the program,
 * and two free functions read single values of a separate config.ini.
 */
#include "tools/xmlexport/base/core/config_exportador.h"

#include "platform/os/program_info.h"

namespace tools::xmlexport {

QString TConfigINIBase::Ler(const ChaveTextoINI& chave) const {
    return FOwner->ReadString(QString::fromLatin1(chave.Secao), QString::fromLatin1(chave.Chave),
                              QString::fromUtf8(chave.Padrao));
}

int TConfigINIBase::Ler(const ChaveInteiroINI& chave) const {
    return FOwner->ReadInteger(QString::fromLatin1(chave.Secao), QString::fromLatin1(chave.Chave),
                               chave.Padrao);
}

// The sections differ only in name and default path. Both pointers are kept, not copied, so the
// strings must outlive the object, as literals do.
TConfigINIConexaoPDV::TConfigINIConexaoPDV(TConfigINI* owner, const char* secao,
                                           const char* caminhoPadrao)
    : TConfigINIBase(owner),
      FServidor{secao, "BancoServidor", "LOCALHOST"},
      FPorta{secao, "BancoPorta", 3050},
      FCaminho{secao, "BancoCaminho", caminhoPadrao} {}

QString TConfigINIConexaoPDV::Servidor() const {
    return Ler(FServidor);
}

int TConfigINIConexaoPDV::Porta() const {
    return Ler(FPorta);
}

QString TConfigINIConexaoPDV::Caminho() const {
    return Ler(FCaminho);
}

QString TConfigINIConexaoPDV::StringConexao() const {
    const QString servidor = Servidor();
    // Only a key present with no value gets here, since a missing one reads as LOCALHOST; the port
    // then plays no part.
    if (servidor.isEmpty()) {
        return Caminho();
    }
    const int porta = Porta();
    if (porta == 3050) {
        return QStringLiteral("%1:%2").arg(servidor, Caminho());
    }
    // LOCALHOST, 3051 and DADOS.FDB give "LOCALHOST/3051:DADOS.FDB".
    return QStringLiteral("%1/%2:%3").arg(servidor).arg(porta).arg(Caminho());
}

TConfigINI::TConfigINI(const QString& fileName)
    : platform::base::TIniFile(fileName),
      FConexaoPDV00(std::make_unique<TConfigINIConexaoPDV00>(this)),
      FConexaoPDV01(std::make_unique<TConfigINIConexaoPDV01>(this)),
      FConexaoPDV02(std::make_unique<TConfigINIConexaoPDV02>(this)),
      FConexaoPDV03(std::make_unique<TConfigINIConexaoPDV03>(this)),
      FConexaoPDV04(std::make_unique<TConfigINIConexaoPDV04>(this)) {}

// The section objects are freed in the order they were created.
TConfigINI::~TConfigINI() {
    // Left to the compiler, the members would go in reverse, PDV04 first.
    FConexaoPDV00.reset();
    FConexaoPDV01.reset();
    FConexaoPDV02.reset();
    FConexaoPDV03.reset();
    FConexaoPDV04.reset();
}

TConfigINIConexaoPDV* TConfigINI::ConexaoPDV(int indice) const {
    switch (indice) {
        case 0:
            return FConexaoPDV00.get();
        case 1:
            return FConexaoPDV01.get();
        case 2:
            return FConexaoPDV02.get();
        case 3:
            return FConexaoPDV03.get();
        case 4:
            return FConexaoPDV04.get();
        default:
            return nullptr;
    }
}

QString TConfigINI::DiretorioProcura() const {
    return ReadString(QString::fromLatin1(kDiretorioProcura.Secao),
                      QString::fromLatin1(kDiretorioProcura.Chave),
                      QString::fromUtf8(kDiretorioProcura.Padrao));
}

void TConfigINI::SetDiretorioProcura(const QString& valor) {
    WriteString(QString::fromLatin1(kDiretorioProcura.Secao),
                QString::fromLatin1(kDiretorioProcura.Chave), valor);
}

// Trimmed, so that a value of blanks alone counts as empty.
QString TConfigINI::EnderecoConsultaNFCe() const {
    return ReadString(QString::fromLatin1(kEnderecoConsultaNFCe.Secao),
                      QString::fromLatin1(kEnderecoConsultaNFCe.Chave),
                      QString::fromUtf8(kEnderecoConsultaNFCe.Padrao))
        .trimmed();
}

TConfigINI& ConfigINI() {
    // The folder is joined with no separator, so ProgramFolder() has to end in one.
    static TConfigINI config(platform::os::ProgramFolder() + QStringLiteral("xmlexport.ini"));
    return config;
}

void UsarArquivoConfigINI(const QString& path) {
    // The section objects follow, as they read through this same object.
    ConfigINI().SetFileName(path);
}

QString LerConfigIni(const QString& secao, const QString& chave) {
    return LerConfigIniDe(platform::os::ProgramFolder() + QStringLiteral("config.ini"), secao,
                          chave);
}

QString LerConfigIniDe(const QString& arquivo, const QString& secao, const QString& chave) {
    const platform::base::TIniFile ini(arquivo);
    // A missing file, a missing key and an empty value all give the same empty string.
    return ini.ReadString(secao, chave, QString());
}

}  // namespace tools::xmlexport
