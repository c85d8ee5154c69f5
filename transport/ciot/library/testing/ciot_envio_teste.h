#pragma once

// A CIOT component set up as the CIOT channels set it up (homologation, TLS 1.2, 30 s, files off,
// the certificate chosen by serial number from the A1 folder, libWinCrypt), its address table
// pointing at the local operator fakes; the log lines and status changes recorded. Test
// certificates are made at run time.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "dfe/security/core/testing/certificados_teste.h"
#include "platform/net/testing/test_pki.h"
#include "transport/ciot/library/core/ciot_webservices.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/testing/ciot_operadores_fake.h"

namespace transport::ciot::testing {

struct PkiCIOT {
    platform::net::testing::TestPki servidor;
    dfe::testing::FabricaCertificados clientes;
    dfe::testing::CertificadoGerado valido = clientes.Gerar({}, "senha123");
    dfe::testing::CertificadoGerado vencido = [this] {
        dfe::testing::PedidoCertificado p;
        p.inicioDias = -30;
        p.fimDias = -2;
        return clientes.Gerar(p, "senha123");
    }();
    PkiCIOT() {
        clientes.GravarNaPasta(valido, QStringLiteral("valido"), false);
        clientes.GravarNaPasta(vencido, QStringLiteral("vencido"), false);
    }
};
inline PkiCIOT& PkiTesteCIOT() {
    static PkiCIOT p;
    return p;
}

inline const QString kSenhaEFrete = QStringLiteral("SenhaSecreta#1");
inline const QString kHashEFrete = QStringLiteral("HASHINTEGRADOR0123456789");
inline const QString kTokenEFrete = QStringLiteral("TOKENSECRETO987");

class CIOTEnvioTeste : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        NovoComponente();
    }

    // A fresh component (the channels make one per transmission), its log and status recorded.
    void NovoComponente() {
        ciot_ = std::make_unique<TFxCIOT>();
        ciot_->OnGerarLog = [this](const QString& linha, bool& tratado) {
            log_ << linha;
            tratado = tratarErros_;
        };
        ciot_->OnStatusChange = [this](TFxCIOT& c) { estados_.push_back(c.Status()); };
    }

    // The component as a channel sets it up, for that integrator and the fakes' bases.
    void Configurar(TCIOTIntegradora integradora, const QString& baseEFrete,
                    const QString& basePamcard, const QString& baseANTT,
                    bool comCertificado = true) {
        PkiCIOT& pki = PkiTesteCIOT();
        TConfiguracoesCIOT& c = ciot_->Configuracoes();
        c.Geral().Integradora = integradora;
        c.Geral().SetSSLLib(dfe::TSSLLib::libWinCrypt);
        c.Geral().Usuario = QStringLiteral("usuario.teste");
        c.Geral().Senha = kSenhaEFrete;
        c.Geral().HashIntegrador = kHashEFrete;
        c.Geral().CNPJEmitente = QStringLiteral("12345678000195");
        c.WebServices().Ambiente = dfe::TFxTipoAmbiente::taHomologacao;
        c.WebServices().SetTimeOut(30000);
        c.WebServices().SetArquivoCA(pki.servidor.CaFile());
        c.WebServices().Salvar = false;
        c.Arquivos().Salvar = false;
        c.Geral().Salvar = false;
        c.Arquivos().SetPathSalvar(dir_.path());
        c.Certificados().SetPastaCertificados(pki.clientes.Pasta());
        c.Certificados().SetSenha("senha123");
        if (comCertificado)
            c.Certificados().SetNumeroSerie(pki.valido.numeroSerie);
        ciot_->SSL().SSLType = dfe::TSSLType::LT_TLSv1_2;
        const QString tabela =
            QStringLiteral(
                "[CIOT_XX_H]\n"
                "eFreteLogon_5.00=%1/Services/LogonService.asmx\n"
                "eFreteProprietarios_5.00=%1/Services/ProprietariosServiceV2.asmx\n"
                "eFreteVeiculos_5.00=%1/Services/VeiculosService.asmx\n"
                "eFreteMotoristas_5.00=%1/Services/MotoristasService.asmx\n"
                "eFreteOperacaoTransporte_5.00=%1/Services/PefServiceV2.asmx\n"
                "Pamcard_5.00=%2/sistemapamcard/services/WSTransacional\n"
                "ANTT_5.00=%3/pefServices/api\n")
                .arg(baseEFrete, basePamcard, baseANTT);
        c.WebServices().Params = tabela.split(QLatin1Char('\n'));
    }

    // The single contract with that operation.
    TContrato& Contrato(TpOperacao op) {
        TContrato& c = ciot_->Contratos().Add();
        c.CIOT().Integradora().Operacao = op;
        return c;
    }

    TCIOTEnviar& Enviar() { return ciot_->WebServices().CIOTEnviar(); }
    QString Log() const { return log_.join(QLatin1Char('\n')); }

    QTemporaryDir dir_;
    std::unique_ptr<TFxCIOT> ciot_;
    QStringList log_;
    std::vector<TStatusFxCIOT> estados_;
    bool tratarErros_ = false;
};

// The fakes' server files.
inline QString CertServidor() {
    return PkiTesteCIOT().servidor.ServerCertFile();
}
inline QString ChaveServidor() {
    return PkiTesteCIOT().servidor.ServerKeyFile();
}
inline QString CaClientes() {
    return PkiTesteCIOT().clientes.CaFile();
}

}  // namespace transport::ciot::testing
