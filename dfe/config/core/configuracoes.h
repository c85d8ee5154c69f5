#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "dfe/base/core/ssl_types.h"
#include "dfe/codes/core/conversao.h"

namespace platform::base {
class TIniFile;
}

namespace dfe {

namespace ini {
template <class G>
struct TCampo;
}

class TDonoConfiguracoes;
class TDFeSSL;
class TConfiguracoes;

// Base of the setting groups: reaches the owning component's security facade.
class TGrupoConf {
public:
    explicit TGrupoConf(TConfiguracoes* owner) : owner_(owner) {}
    virtual ~TGrupoConf() = default;
    TConfiguracoes* Owner() const { return owner_; }

protected:
    TDFeSSL* SSL() const;
    TConfiguracoes* owner_;
};

class TGeralConf : public TGrupoConf {
public:
    using TGrupoConf::TGrupoConf;
    virtual void Assign(const TGeralConf& source);
    virtual void GravarIni(platform::base::TIniFile& ini) const;
    virtual void LerIni(const platform::base::TIniFile& ini);

    TSSLLib SSLLib() const { return sslLib_; }
    void SetSSLLib(TSSLLib value);
    TSSLCryptLib SSLCryptLib() const { return cryptLib_; }
    void SetSSLCryptLib(TSSLCryptLib value);
    TSSLHttpLib SSLHttpLib() const { return httpLib_; }
    void SetSSLHttpLib(TSSLHttpLib value);
    TSSLXmlSignLib SSLXmlSignLib() const { return xmlSignLib_; }
    void SetSSLXmlSignLib(TSSLXmlSignLib value);
    TFxTipoEmissao FormaEmissao = TFxTipoEmissao::teNormal;
    int FormaEmissaoCodigo() const;
    bool Salvar = true;
    bool ExibirErroSchema = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool IdentarXML = false;
    bool ValidarDigest = true;

private:
    // The INI keys of the group, in file order.
    static const std::vector<ini::TCampo<TGeralConf>>& Campos();
    void RecalcularSSLLib();
    TSSLLib sslLib_ = TSSLLib::libNone;
    TSSLCryptLib cryptLib_ = TSSLCryptLib::cryNone;
    TSSLHttpLib httpLib_ = TSSLHttpLib::httpNone;
    TSSLXmlSignLib xmlSignLib_ = TSSLXmlSignLib::xsNone;
    bool definindoSSLLib_ = false;
};

enum class TTimeZoneModoDeteccao { tzSistema, tzPCN, tzManual };

class TWebServicesConf : public TGrupoConf {
public:
    using TGrupoConf::TGrupoConf;
    virtual QString LerParamsIniServicos() const;
    virtual QString LerParamsInterno() const;
    virtual void Assign(const TWebServicesConf& source);
    virtual void GravarIni(platform::base::TIniFile& ini) const;
    virtual void LerIni(const platform::base::TIniFile& ini, bool validarAmbiente);
    virtual void LerParams();

    QString ResourceName = QStringLiteral("FxServicos");
    bool Visualizar = false;
    QString UF() const { return uf_; }
    void SetUF(const QString& value);  // only the 27 abbreviations, exactly
    int UFCodigo() const { return ufCodigo_; }
    TFxTipoAmbiente Ambiente = TFxTipoAmbiente::taHomologacao;
    int AmbienteCodigo() const;
    QString ProxyHost() const { return proxyHost_; }
    void SetProxyHost(const QString& v);
    QString ProxyPort() const { return proxyPort_; }
    void SetProxyPort(const QString& v);
    QString ProxyUser() const { return proxyUser_; }
    void SetProxyUser(const QString& v);
    QString ProxyPass() const { return proxyPass_; }
    void SetProxyPass(const QString& v);
    unsigned AguardarConsultaRet = 0;
    int Tentativas() const { return tentativas_; }
    void SetTentativas(int v) { tentativas_ = v < 1 ? 5 : v; }
    unsigned IntervaloTentativas() const { return intervalo_; }
    void SetIntervaloTentativas(unsigned v) { intervalo_ = v < 1000 ? 1000 : v; }
    bool AjustaAguardaConsultaRet = false;
    bool Salvar = false;
    QStringList Params;
    int TimeOut() const { return timeOut_; }
    void SetTimeOut(int v);
    bool TimeOutPorThread() const { return timeOutPorThread_; }
    void SetTimeOutPorThread(bool v);
    QString QuebradeLinha = QStringLiteral("|");
    TTimeZoneModoDeteccao TimeZoneModo = TTimeZoneModoDeteccao::tzSistema;
    QString TimeZoneStr;
    TSSLType SSLType() const { return sslType_; }
    void SetSSLType(TSSLType v);
    // PEM bundle of the authorities the servers' certificates must chain to (INI key
    // "ArquivoCA"); forwarded to the security facade. Empty: the HTTP back-end's default.
    QString ArquivoCA() const { return arquivoCA_; }
    void SetArquivoCA(const QString& v);

private:
    // The INI keys of the group, in file order.
    static const std::vector<ini::TCampo<TWebServicesConf>>& Campos();
    QString uf_ = QStringLiteral("SP");
    int ufCodigo_ = 35;
    QString proxyHost_, proxyPort_, proxyUser_, proxyPass_;
    int tentativas_ = 5;
    unsigned intervalo_ = 1000;
    int timeOut_ = 5000;
    bool timeOutPorThread_ = false;
    TSSLType sslType_ = TSSLType::LT_TLSv1_2;
    QString arquivoCA_;
};

class TCertificadosConf : public TGrupoConf {
public:
    using TGrupoConf::TGrupoConf;
    virtual void Assign(const TCertificadosConf& source);
    virtual void GravarIni(platform::base::TIniFile& ini) const;
    virtual void LerIni(const platform::base::TIniFile& ini);

    // The group keeps every source it is given; only the facade makes them exclusive.
    QString URLPFX() const { return urlPFX_; }
    void SetURLPFX(const QString& v);
    QString ArquivoPFX() const { return arquivoPFX_; }
    void SetArquivoPFX(const QString& v);
    QString NumeroSerie() const { return numeroSerie_; }
    void SetNumeroSerie(const QString& v);
    QByteArray DadosPFX() const { return dadosPFX_; }
    void SetDadosPFX(const QByteArray& v);
    QByteArray Senha() const;
    void SetSenha(const QByteArray& v);
    bool VerificarValidade = true;
    // Folder of the A1 certificates (PKCS#12 files) and PKCS#11 module of the A3 tokens, where
    // the facade looks for the certificate of NumeroSerie; forwarded like the sources.
    QString PastaCertificados() const { return pastaCertificados_; }
    void SetPastaCertificados(const QString& v);
    QString ModuloPKCS11() const { return moduloPKCS11_; }
    void SetModuloPKCS11(const QString& v);
    // Folder of the authorities the user trusts beside the shipped ICP-Brasil bundle, for the
    // documents received from outside; forwarded to the facade's trust store.
    QString PastaConfianca() const { return pastaConfianca_; }
    void SetPastaConfianca(const QString& v);

private:
    // The INI keys of the group, in file order.
    static const std::vector<ini::TCampo<TCertificadosConf>>& Campos();
    QString urlPFX_, arquivoPFX_, numeroSerie_, pastaCertificados_, moduloPKCS11_, pastaConfianca_;
    QByteArray dadosPFX_;
    QByteArray senhaCifrada_, senhaChave_;
};

enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };
QString TagOrdenacaoPathToDisplayName(TTagOrdenacaoPath tag);

struct TDownloadConf {
    QString PathDownload;
    bool SepararPorNome = false;
};

class TArquivosConf : public TGrupoConf {
public:
    explicit TArquivosConf(TConfiguracoes* owner);
    virtual void Assign(const TArquivosConf& source);
    virtual void GravarIni(platform::base::TIniFile& ini) const;
    virtual void LerIni(const platform::base::TIniFile& ini);
    // The folder of a document: below APath (or PathSalvar) one level per OrdenacaoPath
    // item; created when missing.
    virtual QString GetPath(const QString& aPath, const QString& aLiteral,
                            const QString& cnpj = QString(), const QString& ie = QString(),
                            const QDateTime& data = QDateTime(),
                            const QString& modeloDescr = QString());
    QString GetPathDownload(const QString& xNome, const QString& cnpj, const QString& ie,
                            const QDateTime& data);
    QString GetPathDownloadEvento(TFxTipoEvento tipoEvento, const QString& xNome,
                                  const QString& cnpj, const QString& ie, const QDateTime& data);

    QString PathSalvar() const;  // trimmed, with a trailing delimiter
    void SetPathSalvar(const QString& v) { pathSalvar_ = v; }
    QString PathSchemas() const;
    void SetPathSchemas(const QString& v) { pathSchemas_ = v; }
    QString IniServicos() const { return iniServicos_; }
    void SetIniServicos(const QString& v) { iniServicos_ = v; }
    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false, SepararPorIE = false, SepararPorModelo = false;
    std::vector<TTagOrdenacaoPath> OrdenacaoPath;
    bool SepararPorAno() const { return porAno_; }
    void SetSepararPorAno(bool v) { porAno_ = v; }
    bool SepararPorMes() const { return porMes_; }
    void SetSepararPorMes(bool v);
    bool SepararPorDia() const { return porDia_; }
    void SetSepararPorDia(bool v);
    TDownloadConf DownloadDFe;

private:
    // The INI keys of the group, in file order.
    static const std::vector<ini::TCampo<TArquivosConf>>& Campos();
    QString pathSalvar_, pathSchemas_, iniServicos_;
    bool porAno_ = false, porMes_ = false, porDia_ = false;
};

class TRespTecConf : public TGrupoConf {
public:
    using TGrupoConf::TGrupoConf;
    virtual void Assign(const TRespTecConf& source);
    virtual void GravarIni(platform::base::TIniFile& ini) const;
    virtual void LerIni(const platform::base::TIniFile& ini);
    int IdCSRT = 0;
    QString CSRT;

private:
    // The INI keys of the group, in file order.
    static const std::vector<ini::TCampo<TRespTecConf>>& Campos();
};

// What the settings need of the fiscal component that owns them: its security facade (settings
// are forwarded to it) and its model name (the folder rules). The component implements it, so
// that the settings sit below it.
class TDonoConfiguracoes {
public:
    virtual ~TDonoConfiguracoes() = default;
    virtual TDFeSSL& SSL() = 0;
    virtual QString GetNomeModeloDFe() const = 0;
};

// The settings of one fiscal component, in five groups. Settings the security facade needs
// are forwarded to the owner's facade when they change. Secrets go to INI files only
// encrypted with ChaveCryptINI; while that key is empty they are not written at all.
class TConfiguracoes {
public:
    // Families that replace groups pass criarGrupos = false and call CriarGrupos() at the
    // end of their own constructor.
    explicit TConfiguracoes(TDonoConfiguracoes* owner, bool criarGrupos = true);
    virtual ~TConfiguracoes();
    TConfiguracoes(const TConfiguracoes&) = delete;
    TConfiguracoes& operator=(const TConfiguracoes&) = delete;
    static std::unique_ptr<TConfiguracoes> CreateNomearSessao(TDonoConfiguracoes* owner,
                                                              const QString& sessaoIni);

    TDonoConfiguracoes* Owner() const { return owner_; }
    TGeralConf& Geral() { return *geral_; }
    TWebServicesConf& WebServices() { return *webServices_; }
    TCertificadosConf& Certificados() { return *certificados_; }
    TArquivosConf& Arquivos() { return *arquivos_; }
    TRespTecConf& RespTec() { return *respTec_; }
    const TGeralConf& Geral() const { return *geral_; }
    const TWebServicesConf& WebServices() const { return *webServices_; }
    const TCertificadosConf& Certificados() const { return *certificados_; }
    const TArquivosConf& Arquivos() const { return *arquivos_; }
    const TRespTecConf& RespTec() const { return *respTec_; }
    QString SessaoIni;
    QByteArray ChaveCryptINI;

    virtual void Assign(const TConfiguracoes& source);
    virtual void GravarIni(platform::base::TIniFile& ini) const;
    virtual void LerIni(const platform::base::TIniFile& ini, bool validarAmbiente = true);
    void LerParams(const QString& nomeArqParams);

    // Encrypts / decrypts one secret with ChaveCryptINI (see the class comment).
    QString CifrarSegredo(const QByteArray& valor) const;
    QByteArray DecifrarSegredo(const QString& texto) const;

protected:
    void CriarGrupos();
    virtual std::unique_ptr<TGeralConf> CreateGeralConf();
    virtual std::unique_ptr<TWebServicesConf> CreateWebServicesConf();
    virtual std::unique_ptr<TCertificadosConf> CreateCertificadosConf();
    virtual std::unique_ptr<TArquivosConf> CreateArquivosConf();
    virtual std::unique_ptr<TRespTecConf> CreateRespTecConf();

private:
    TDonoConfiguracoes* owner_;
    std::unique_ptr<TGeralConf> geral_;
    std::unique_ptr<TWebServicesConf> webServices_;
    std::unique_ptr<TCertificadosConf> certificados_;
    std::unique_ptr<TArquivosConf> arquivos_;
    std::unique_ptr<TRespTecConf> respTec_;
};

// Folder of the running program, with a trailing delimiter.
QString PastaPrograma();

}  // namespace dfe
