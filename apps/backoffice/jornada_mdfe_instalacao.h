#pragma once
// A carrier's MDF-e installation for a journey (test support): the company as the authority
// knows it, then, with the session entered, its A1 certificate in the certificate folder
// config.ini names with the fake authority's CA, its fiscal configuration (homologation, SP),
// and FxMDFeServicos.ini with SCHEMAS beside the program pointing at the local fake (or, with
// a fake under the authority's real host names, SCHEMAS alone and the program's own table).

#include "apps/backoffice/jornada_backoffice.h"
#include "apps/backoffice/pasta_programa_jornada.h"
#include "dfe/empresa/store/configuracao_nfe.h"
#include "dfe/report/ui/saida_relatorios_qt.h"
#include "framework/startup/core/config_ini.h"
#include "platform/net/testing/test_pki.h"
#include "platform/report/ui/report_preview.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/store/testing/autoridade_mdfe_fake.h"
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"
#include "transport/mdfe/telas/ui/frm_mdfe_manutencao.h"

#include <QDateTime>
#include <memory>

namespace backoffice::teste {

class JornadaMDFeInstalada : public JornadaBackoffice {
protected:
    JornadaMDFeInstalada() = default;
    // The fake authority under the real host names `servidor`'s certificate is made for,
    // reached through the program's own services table: no services file is written.
    explicit JornadaMDFeInstalada(const platform::net::testing::TestPki& servidor)
        : sefaz_(servidor), caServidor_(servidor.CaFile()) {}

    // The carrier company, registered and backed up today (before the session is entered).
    void Transportadora() {
        banco_.Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_NOMEFANTASIA, "
            "EMP_CNPJCPF, EMP_INSCESTRG, EMP_FONE, EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, "
            "EMP_CIDADE, EMP_UF, EMP_CEP, EMP_EMAIL, EMP_REGIMETRIBUTARIO, EMP_IND_ATIV, "
            "EMP_MDFE_SERIE, EMP_RNTRC) values (1, 'TRANSPORTADORA ESTRELA LTDA', 'ESTRELA', "
            "'11222333000181', '110042490114', '(11) 3333-4444', 'RUA DAS CARGAS', '100', "
            "'BRAS', 'São Paulo', 'SP', '03001000', 'mdfe@estrela.com.br', 'N', '1', 1, "
            "'12345678')");
        // The account the freight is paid into.
        banco_.Exec("update TBEMPRESA set BANCO = '001', AGENCIA = '1234'");
        banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
    }
    // The installation's certificate, settings and files (with the session entered).
    void InstalarAutoridade() {
        transport::teste::PkiSoap& pki = transport::teste::PkiSoapTransporte();
        const auto cert = pki.clientes.Gerar(
            {"TRANSPORTADORA ESTRELA LTDA:11222333000181", "", "", -1, 365}, "senha-a1");
        pki.clientes.GravarNaPasta(cert, "estrela", false);
        certificado_ = QVariant::fromValue(cert.numeroSerie).toString();
        framework::ConfigINI().EnvioNFe().SetPastaCertificados(pki.clientes.Pasta());
        framework::ConfigINI().EnvioNFe().SetArquivoCA(caServidor_.isEmpty() ? pki.servidor.CaFile()
                                                                             : caServidor_);
        {
            dfe::TSessaoConfiguracaoNFe s(framework::kDefinicaoConexao, dfe::ChaveSenhasNFe());
            s.SetValor("CERTIFICADO_NUMERO", cert.numeroSerie);
            s.SetValor("CERTIFICADO_SENHA", "senha-a1");
            s.SetValor("WS_UF_DESTINO", "SP");
            s.SetValor("WS_TIPO_AMBIENTE", "H");
            s.Gravar();
        }
        programa_ = caServidor_.isEmpty()
                        ? std::make_unique<PastaProgramaJornada>(
                              QStringLiteral("FxMDFeServicos.ini"), sefaz_.Servicos().toUtf8())
                        : std::make_unique<PastaProgramaJornada>();
        ASSERT_TRUE(programa_->Ok()) << qPrintable(programa_->Pasta());
        // The program's print and preview, as it installs them at start; the automatic query
        // after a cancellation without its pause.
        dfe::InstalarSaidaRelatoriosQt();
        transport::TfrmMDFeManutencao::TServicos servicos;
        servicos.EsperaConsultaMs = 0;
        transport::TfrmMDFeManutencao::DefinirServicos(servicos);
    }
    void TearDown() override {
        transport::TfrmMDFeManutencao::DefinirServicos({});
        dfe::TSaidaRelatorios::Instalar(nullptr);
        programa_.reset();
        JornadaBackoffice::TearDown();
    }
    QString Ultima() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Titulo;
    }
    // A road manifest from São Paulo to Curitiba, open, with its vehicle, driver and CIOT, of a
    // carrier (emitter 0) or of one's own cargo (1); its documents are linked in the list.
    void Manifesto(int numero, int emitente = 0) {
        banco_.Exec(
            "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_UF_INICIAL, "
            "ID_UF_FINAL, ID_TIPO_EMITENTE, ID_MODALIDADE, ID_FORMA_EMISSAO, VEICULO_RNTRC, "
            "VEICULO_PLACA, VEICULO_TARA, VEICULO_UF, VEICULO_TIPO_RODADO, "
            "VEICULO_TIPO_CARROCERIA, VEICULO_CAPACIDADE_KG, EMI_N_PROP, "
            "TOTF_VLR_TOT_MERCADORIA, TOTF_COD_UNIDADE, TOTF_PES_BRUTO, PRODPRED_TPCARGA, "
            "PRODPRED_XPROD, PRODPRED_CEAN, PRODPRED_NCM, PRODPRED_CEP_CARR, PRODPRED_CEP_DESC, "
            "ID_SITUACAO) values (?, 1, ?, 'SP', 'PR', ?, 0, 0, '12345678', 'abc-1d23', 8000.5, "
            "'SP', 1, 2, 20000, 'N', 5000, 1, 80, 4, 'MOVEIS', 'SEM GTIN', '9403.30.00', "
            "'03001-000', '80010-000', 'A')",
            {numero, QDateTime::currentDateTime().addSecs(-60), emitente});
        banco_.Exec(
            "insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, ID_MUNICIPIO, "
            "DTHR) values (?, 1, 'SP', 3550308, current_timestamp)",
            {numero});
        banco_.Exec(
            "insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) values (?, 1, "
            "'123.456.789-09', 'JOSE DA SILVA')",
            {numero});
        banco_.Exec(
            "insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF, "
            "ID_CIDADES_IBGE) values (?, 1, 'PR', 4106902)",
            {numero});
        banco_.Exec(
            "insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ) values (?, 1, "
            "'123456789012', '11222333000181')",
            {numero});
        // The shipper who hires the freight.
        banco_.Exec(
            "insert into TBMDFE_CONTRATANTES (ID_MDFE, ID_SERIE, CNPJ) values (?, 1, "
            "'46377222000129')",
            {numero});
    }
    // The row of the manifest made current, as the user clicks it.
    static bool Selecionar(transport::TfrmMDFeManutencao& lista, int numero) {
        const bool ok = lista.Lista.Locate({QStringLiteral("ID_MDFE"), QStringLiteral("ID_SERIE")},
                                           {numero, 1});
        lista.gridDados->Recarregar();
        lista.AtualizarAcoes();
        return ok;
    }
    // A column of the manifest, its blobs read as UTF-8.
    QString Coluna(int numero, const char* coluna) {
        const QVariant v =
            Valor(QStringLiteral("select %1 from TBMDFE where ID_MDFE = ? and ID_SERIE = 1")
                      .arg(QString::fromLatin1(coluna)),
                  {numero});
        return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray())
                                                   : v.toString().trimmed();
    }

    // "Enviar MDF-e" of the current manifest as the user does it: asked and answered "Sim",
    // signed, authorised by the fake, its DAMDFE previewed (one page) and closed. The stored
    // key (empty, and the test told, when the send did not go through).
    QString EnviarDaLista(transport::TfrmMDFeManutencao& lista, int numero) {
        EXPECT_TRUE(lista.btnEnviar->isEnabled());
        EXPECT_EQ(lista.btnEnviar->text(), "Enviar MDF-e");
        janelas_->Dialogos.clear();
        janelas_->ResponderDialogo(framework::mrYes);
        QString tituloPrevia;
        int paginas = -1;
        NaJanelaModal<QDialog>([&](QDialog& previa) {
            tituloPrevia = previa.windowTitle();
            if (auto* p = previa.findChild<platform::report::ReportPreview*>())
                paginas = p->PageCount();
            previa.reject();
        });
        lista.btnEnviar->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Coluna(numero, "ID_SITUACAO"), "E") << qPrintable(Mensagens());
        if (janelas_->Dialogos.isEmpty() || Coluna(numero, "ID_SITUACAO") != "E")
            return {};
        EXPECT_EQ(janelas_->Dialogos.first().Mensagem, "Deseja enviar o MDF-e selecionado?");
        EXPECT_EQ(Ultima(), "MDF-e enviado com sucesso!");
        EXPECT_EQ(tituloPrevia, "DAMDFe");
        EXPECT_EQ(paginas, 1);
        const QString chave = Coluna(numero, "XML_CHAVE");
        EXPECT_EQ(chave.size(), 44);
        EXPECT_EQ(chave.mid(6, 14), "11222333000181");
        EXPECT_EQ(chave.mid(20, 2), "58");
        EXPECT_EQ(sefaz_.Situacao(chave.toStdString()), 100);
        EXPECT_EQ(Coluna(numero, "XML_PROTOCOLO"),
                  QString::fromStdString(sefaz_.Protocolo(chave.toStdString())));
        // What was sent is the signed manifest the fake checked against the official schemas.
        EXPECT_TRUE(sefaz_.Falhas().empty()) << sefaz_.Falhas().front();
        return chave;
    }

    // "Encerrar MDF-e" of the current manifest: asked, the closing tab embedded with its texts
    // and buttons in view, F12 and "Sim"; the closing event recorded, the manifest closed ("F")
    // and shown "Encerrado".
    void EncerrarDaLista(transport::TfrmMDFeManutencao& lista, int numero, const QString& chave) {
        ASSERT_TRUE(lista.btnEncerrar->isEnabled());
        janelas_->Dialogos.clear();
        janelas_->ResponderDialogo(framework::mrYes);
        lista.btnEncerrar->trigger();
        QApplication::processEvents();
        auto* encerramento =
            qobject_cast<transport::TfrmMDFeEncerramento*>(lista.CadastroExibido());
        ASSERT_NE(encerramento, nullptr) << qPrintable(Mensagens());
        EXPECT_EQ(
            janelas_->Dialogos.first().Mensagem,
            QStringLiteral("%1, deseja realmente encerrar o MDF-e selecionado?").arg("CHEFE"));
        EXPECT_EQ(encerramento->lbDescTela->text(), "Encerramento do MDF-e");
        EXPECT_EQ(encerramento->btConfirma->text(), "Encerrar MDF-e");
        EXPECT_EQ(encerramento->btCancela->text(), "Voltar");
        EXPECT_EQ(encerramento->edChave->text(), chave);
        EXPECT_EQ(encerramento->edNumero->text(),
                  QStringLiteral("%1").arg(numero, 9, 10, QChar('0')));
        BotoesEmVista(encerramento);
        janelas_->Dialogos.clear();
        janelas_->ResponderDialogo(framework::mrYes);
        QTest::keyClick(encerramento, Qt::Key_F12);
        QApplication::processEvents();
        EXPECT_EQ(lista.CadastroExibido(), nullptr) << qPrintable(Mensagens());
        ASSERT_FALSE(janelas_->Dialogos.isEmpty());
        EXPECT_EQ(janelas_->Dialogos.first().Mensagem,
                  "Deseja realmente encerrar o MDF-e escolhido?");
        EXPECT_EQ(Ultima(), "Encerramento efetuado com sucesso!");
        EXPECT_EQ(Coluna(numero, "ID_SITUACAO"), "F");
        EXPECT_EQ(sefaz_.Situacao(chave.toStdString()), 132);
        EXPECT_EQ(Valor("select TIPO || '/' || ID_SEQUENCIA from TBMDFE_EVENTO where ID_MDFE = ?",
                        {numero})
                      .toString(),
                  "ENC/0");
        EXPECT_EQ(lista.Lista.Value(QStringLiteral("SITUACAO")).toString(), "Encerrado");
    }
    // The title of the preview window a command opens (closed at once).
    QString TituloDaPrevia(QAction* comando) {
        QString titulo;
        NaJanelaModal<QDialog>([&](QDialog& previa) {
            titulo = previa.windowTitle();
            previa.reject();
        });
        comando->trigger();
        QApplication::processEvents();
        return titulo;
    }

    transport::teste::AutoridadeMDFeFake sefaz_;
    QString caServidor_;   // the CA of the fake's certificate for real names (empty: the usual)
    QString certificado_;  // the company's A1 certificate (serial number)
    std::unique_ptr<PastaProgramaJornada> programa_;
};

}  // namespace backoffice::teste
