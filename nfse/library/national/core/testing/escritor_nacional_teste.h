#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <vector>

#include "bo_caminhos.h"
#include "dfe/security/core/dfe_ssl.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "nfse/library/config/testing/provedor_teste.h"
#include "nfse/library/model/core/nfse.h"
#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/model/core/testing/falha_teste.h"
#include "nfse/library/national/core/nfser_padrao_nacional.h"
#include "nfse/library/national/core/nfsew_padrao_nacional.h"
#include "nfse/library/national/core/regimes_padrao_nacional.h"
#include "nfse/library/national/core/testing/dps_exemplo.h"
#include "nfse/library/xml/core/testing/assinante_teste.h"
#include "platform/base/date_time.h"
#include "platform/fxutil/fuso_horario.h"

// The national writer's test bench: a provider with the national special-regime codes, the
// writer with its protected state in reach, a document every group can take and a fixture
// whose time zone is a fixed -03:00.

namespace nfse::library::teste {

using platform::base::Currency;
using platform::fxutil::TimeZoneConf;

using platform::base::Currency;
using platform::fxutil::TimeZoneConf;

// An amount of money from a decimal, rounded to the cent as a bank would.
inline Currency Valor(double v) {
    return Currency::FromDoubleBankers(v);
}

// The national provider's special-regime codes.
class ProvedorNacionalTeste : public teste::ProvedorTeste {
public:
    ProvedorNacionalTeste() {
        ConfigGeral().Identificador = QStringLiteral("Id");
        ConfigMsgDados().LoteRps.xmlns = QStringLiteral("http://www.sped.fazenda.gov.br/nfse");
    }
    QString RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
        return padrao_nacional::RegimeNacionalParaCodigo(t);
    }
    TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& ok,
                                                                const QString& s) override {
        return padrao_nacional::RegimeNacionalDoCodigo(ok, s);
    }
    QString RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) override {
        return padrao_nacional::RegimeNacionalDescricao(t);
    }

    // The base provider's deduction codes.
    QString tpDedRedToStr(TtpDedRed t) override {
        static const char* const codigos[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "99"};
        const auto i = static_cast<std::size_t>(t);
        return i < std::size(codigos) ? QString::fromUtf8(codigos[i]) : QString();
    }
};

// The readers' provider: the deduction codes it writes read back.
class ProvedorLeituraNacionalTeste : public ProvedorNacionalTeste {
public:
    TtpDedRed StrTotpDedRed(bool& ok, const QString& s) override {
        for (int i = 0; i < 10; ++i)
            if (tpDedRedToStr(static_cast<TtpDedRed>(i)) == s) {
                ok = true;
                return static_cast<TtpDedRed>(i);
            }
        ok = false;
        return TtpDedRed::drAlimentacao;
    }
};

// A national reader of the text into the document, configured unless asked not to, with the
// cities table given (none when null).
inline std::unique_ptr<TNFSeR_PadraoNacional> NovoLeitor(
    IFxNFSeXProvider& provedor, TNFSe& alvo, const QString& texto,
    const platform::base::TMemIniFile* municipios = nullptr, bool configurar = true) {
    auto r = std::make_unique<TNFSeR_PadraoNacional>(&provedor);
    if (configurar)
        r->Configuracao();
    r->NFSe = &alvo;
    r->IniParams = municipios;
    r->SetArquivo(texto);
    return r;
}

class EscritorPN : public TNFSeW_PadraoNacional {
public:
    using TNFSeW_PadraoNacional::FpVersaoNT;
    using TNFSeW_PadraoNacional::TemConstrucaoCivil;
    using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
};

inline QString Mensagem(const std::function<void()>& f) {
    return MensagemDaFalha<EFxNFSeException>(f);
}

struct EscritorNacional : ::testing::Test {
    EscritorNacional() {
        TimeZoneConf tz;
        tz.setModo(TimeZoneConf::Modo::tzManual);
        tz.setTimeZoneStr(QStringLiteral("-03:00"));
        TimeZoneConf::DefinirGlobal(tz);
        Preencher(nfse);
        Preparar(w);
    }
    ~EscritorNacional() override { TimeZoneConf::DefinirGlobal(TimeZoneConf()); }
    void Preparar(EscritorPN& e) {
        e.NFSe = &nfse;
        e.VersaoNFSe = TVersaoNFSe::ve101;
        e.Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
        e.CodMunEmit = 3550308;
        e.Opcoes().FormatoAlerta = QStringLiteral("%ID%|%TAG%|%MSG%");
    }
    QString Gerar() {
        EXPECT_TRUE(w.GerarXml());
        return QString::fromUtf8(w.Document().Xml());
    }
    QString InfDps() {
        const QString x = Gerar();
        return x.mid(x.indexOf(QStringLiteral("<infDPS")));
    }
    // The first element of that name in a run, "(nenhum)" without one.
    std::string Elemento(const char* nome) {
        const QString x = Gerar();
        const QString fecha = QStringLiteral("</%1>").arg(QLatin1String(nome));
        const int i = x.indexOf(QStringLiteral("<%1>").arg(QLatin1String(nome)));
        const int f = x.indexOf(fecha);
        return i < 0 || f < 0 ? std::string("(nenhum)")
                              : x.mid(i, f - i + fecha.size()).toStdString();
    }
    // The piece is in the text; a failure shows both.
    static bool Contem(const std::string& texto, const std::string& trecho) {
        const bool achou = texto.find(trecho) != std::string::npos;
        if (!achou)
            ADD_FAILURE() << trecho << "\n  not in\n" << texto;
        return achou;
    }
    ProvedorNacionalTeste provedor;
    TNFSe nfse;
    EscritorPN w{&provedor};
};

// Signs a written DPS over infDPS and checks signature and schema; empty on success, else
// what failed.
inline QString AssinarEValidar(const QString& dps) {
    static dfe::testing::FabricaCertificados fabrica;
    static const QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
    dfe::TDFeSSL ssl;
    teste::PrepararAssinante(ssl, pfx);
    const QString assinado = ssl.Assinar(dps, QStringLiteral("DPS"), QStringLiteral("infDPS"));
    QString erro;
    if (!ssl.VerificarAssinatura(assinado, erro, QStringLiteral("infDPS")))
        return QStringLiteral("assinatura: ") + erro;
    if (!ssl.Validar(assinado, bo_caminhos::NFSE_SCHEMAS_DIR() + QStringLiteral("/DPS_v1.01.xsd"),
                     erro))
        return erro + QStringLiteral("\n") + dps;
    return QString();
}

}  // namespace nfse::library::teste
