#pragma once

// The surroundings of the CT-e emission module in a test: a fresh database (the program's
// definition, the company issuing from São Paulo), this workstation's config.ini and log
// folder in a temporary folder, a program folder whose SCHEMAS are the shipped ones, the A1
// folder of the test certificates and the saving of the fiscal configuration row.

#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"

#include "transport/testing/soap_teste.h"

#include "bo_caminhos.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/servico_teste.h"
#include "platform/log/log_writer.h"
#include "platform/net/testing/smtp_sink.h"
#include "platform/net/testing/test_pki.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <memory>

namespace transport::teste {

inline const QByteArray kChaveSenhasCTe =
    QByteArray("chave-de-teste-da-instalacao-com-54-caracteres-0123456").left(54);

class AmbienteEmissaoCTe : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        ASSERT_TRUE(pasta_.isValid());
        logAnterior_ = platform::log::LogWriter::Global().Options();
        platform::log::LogWriterOptions o = logAnterior_;
        o.folder = pasta_.filePath("LOG") + "/";
        platform::log::LogWriter::Global().Reconfigure(o);
        iniAnterior_ = framework::ConfigINI().FileName();
        QDir().mkpath(Programa());
        QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), Programa() + "SCHEMAS");
        EscreverConfigINI({});
        banco.Exec(
            "update TBEMPRESA set EMP_RAZAOSOCIAL = 'TRANSPORTADORA TESTE LTDA', "
            "EMP_CNPJCPF = '11222333000181', EMP_INSCESTRG = '111111111119', "
            "EMP_ENDERECO = 'RUA DAS CARGAS', EMP_NUMERO = '100', EMP_BAIRRO = 'BRAS', "
            "EMP_CEP = '03001000', EMP_REGIMETRIBUTARIO = 'N', EMP_WEBSITE = "
            "'www.transteste.com.br', EMP_EMAIL = 'contato@transteste.com.br', "
            "EMP_CTE_MARGEM_SUPERIOR = 4.5, EMP_CTE_MARGEM_INFERIOR = 3, "
            "EMP_CTE_MARGEM_ESQUERDA = 2.25, EMP_CTE_MARGEM_DIREITA = 1, "
            "EMP_NFE_MARGEM_SUPERIOR = 9 where EMP_IDEMPRESA = 1");
    }
    void TearDown() override {
        modulo.reset();
        framework::UsarArquivoConfigINI(iniAnterior_);
        platform::log::LogWriter::Global().Reconfigure(logAnterior_);
        ServicoMensagensTest::TearDown();
    }

    QString Programa() const { return pasta_.filePath("programa") + "/"; }
    QString Documentos() const { return Programa() + "DOCUMENTOS/"; }
    // config.ini with the A1 folder and the given extra lines.
    void EscreverConfigINI(const QByteArray& extra) {
        const QString arquivo = pasta_.filePath("config.ini");
        dfe::testing::FabricaCertificados::Gravar(
            arquivo, "[WEBSERVICE]\nPastaCertificados=" + fabrica().Pasta().toUtf8() +
                         "\nPastaConfianca=" + fabrica().Pasta().toUtf8() +
                         "\nArquivoCA=" + PkiSoapTransporte().servidor.CaFile().toUtf8() +
                         "\nTentativas=4\nTimeOut=7000\n" + extra);
        framework::UsarArquivoConfigINI(arquivo);
    }
    // A new module on the program folder of the test.
    std::unique_ptr<TdCTe> NovoModulo() {
        auto m = std::make_unique<TdCTe>(kChaveSenhasCTe);
        m->PastaPrograma = Programa();
        m->PastaDocumentos = Documentos();
        return m;
    }
    // The module of the test (made at its first use).
    TdCTe& Modulo() {
        if (!modulo)
            modulo = NovoModulo();
        return *modulo;
    }
    // The fiscal configuration row saved as the configuration window saves it (passwords
    // encrypted); the certificate of the issuer by default.
    void GravarConfiguracao(const QMap<QString, QVariant>& valores = {}) {
        dfe::TSessaoConfiguracaoNFe s(framework::kDefinicaoConexao, kChaveSenhasCTe);
        s.SetValor("CERTIFICADO_NUMERO", Certificado().numeroSerie);
        s.SetValor("CERTIFICADO_SENHA", "senha-a1");
        s.SetValor("WS_UF_DESTINO", "SP");
        s.SetValor("WS_TIPO_AMBIENTE", "H");
        s.SetValor("DANFE_ORIENTACAO", "R");
        s.SetValor("EMAIL", "cte@transteste.com.br");
        for (auto i = valores.begin(); i != valores.end(); ++i)
            s.SetValor(i.key(), i.value());
        s.Gravar();
    }
    // The options of an SMTP test sink in the TLS mode, with the server certificate of `pki`.
    static platform::net::testing::SmtpSinkOptions OpcoesSink(
        const platform::net::testing::TestPki& pki,
        platform::net::testing::SmtpSinkOptions::Tls tls) {
        platform::net::testing::SmtpSinkOptions o;
        o.tls = tls;
        o.certFile = pki.ServerCertFile();
        o.keyFile = pki.ServerKeyFile();
        return o;
    }
    // The configuration row mailing through the sink with the account "usuario", "senha" and
    // the secure flag ("S" or "N").
    void GravarConfiguracaoEmail(const platform::net::testing::SmtpSink& sink,
                                 const QString& segura) {
        GravarConfiguracao({{"SMTP_SERVIDOR", "127.0.0.1"},
                            {"SMTP_PORTA", QString::number(sink.port())},
                            {"SMTP_USUARIO", "usuario"},
                            {"SMTP_SENHA", "senha"},
                            {"SMTP_SENHA_SEGURA", segura}});
    }
    // The issuer's certificate (a year left), in the A1 folder.
    const dfe::testing::CertificadoGerado& Certificado() {
        static const dfe::testing::CertificadoGerado c = [] {
            auto g = fabrica().Gerar({"TRANSPORTADORA TESTE LTDA:11222333000181", "", "", -1, 365},
                                     "senha-a1");
            fabrica().GravarNaPasta(g, "transportadora", false);
            return g;
        }();
        return c;
    }
    // The authority of the test certificates, the one the fake authority trusts.
    static dfe::testing::FabricaCertificados& fabrica() { return PkiSoapTransporte().clientes; }
    // Customers of every kind and an open CT-e (number 1, series 1, issued now) that passes
    // the schema.
    void InserirCTeValido() {
        banco.InserirClientes({
            "(10, 'REMETENTE COMERCIO LTDA', 'REMETENTE', 'J', '46377222000129', '123456789110', "
            "'1', 'N', 'RUA DO REMETENTE', '7', null, 'CENTRO', 'São Paulo', 'SP', '01001000')",
            "(13, 'DESTINO COMERCIO LTDA', 'DESTINO', 'J', '11444777000161', null, '9', 'N', "
            "'AV RIO BRANCO', '50', 'SALA 3', 'CENTRO', 'Rio de Janeiro', 'RJ', '20090000')",
        });
        InserirCTe();
    }
    // A new open CT-e of the series (the next number), issued now; its number.
    int InserirCTe() {
        const int numero = CriarCTe("MARIA", QDateTime::currentDateTime()).Numero;
        banco.Exec(
            "update TB_CTE set ID_REMETENTE_TIPO = 0, ID_REMETENTE = 10, "
            "ID_DESTINATARIO_TIPO = 0, ID_DESTINATARIO = 13, ID_TOMADOR_TIPO = 0, "
            "ID_IBGE_CIDADE_TERMINO_PRESTACA = 3304557, ID_UF_TERMINO_PRESTACAO = 'SP', "
            "VL_TOTAL_PRETACAO_SERVICO = 1500, VL_TOTAL_A_RECEBER = 1500, VL_BC_ICMS = 1500, "
            "VL_ALIQUOTA_ICMS = 12, VL_ICMS = 180, VL_CARGA = 10000, "
            "PRODUTO_PREDOMINANTE = 'ELETRONICOS' where ID_CTE = ?",
            {numero});
        banco.Exec("insert into TB_CTE_COMPONENTES values (?, 1, 'FRETE PESO', 1500)", {numero});
        banco.Exec("insert into TB_CTE_CARGA_QUANTIDADES values (?, 1, 2, 'PESO BRUTO', 120.5)",
                   {numero});
        banco.Exec(
            "insert into TB_CTE_NFE values (?, 1, "
            "'35261211222333000181550010000000011123456780', '12345')",
            {numero});
        return numero;
    }
    QStringList LinhasLog() const {
        platform::log::LogWriter::Global().Flush();
        QFile file(platform::log::LogWriter::Global().CurrentFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir pasta_;
    BancoCTeTeste banco;
    std::unique_ptr<TdCTe> modulo;
    QString iniAnterior_;
    platform::log::LogWriterOptions logAnterior_;
};

}  // namespace transport::teste
