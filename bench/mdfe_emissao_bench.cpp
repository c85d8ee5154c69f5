// The preparation of a stored manifest for sending (embedded engine, 50,000 manifests in the
// database): PrepararAutorizacao of road manifests carrying 100 and 5,000 CT-e (read, filled,
// checked, signed with an RSA-2048 test certificate and validated against the shipped schemas;
// goals under 300 ms and under 3 s), each the median of its rounds, beside generating, signing
// and validating the same already-filled model in the same run.
#include "bench/medicao_banco.h"
#include "bo_caminhos.h"
#include "dfe/security/core/testing/certificados_teste.h"
#include "platform/fxutil/fuso_horario.h"
#include "transport/mdfe/emission/store/dm_mdfe.h"
#include "transport/mdfe/library/conversions/core/servicos_mdfe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using bench::Mediana;
using bench::Ms;

const QString kDefinicao = QStringLiteral("MDFeEmissaoBench");

// The company, its fiscal configuration, 50,000 older manifests with their driver and
// unloading place, and manifests 100001 (100 CT-e) and 100002 (5,000 CT-e) ready to send.
void Carregar(platform::db::Connection& c) {
    // One transaction covers the reference rows, the old manifests and the two to be sent; the
    // commit at the end makes them visible to the other connections that read them later.
    c.StartTransaction();
    // The "update or insert ... matching" form overwrites a reference row that already exists
    // instead of failing on its key. The old manifests take numbers 1 to 50000, clear of 100001
    // and 100002, and bring four rows each, 200,000 in total. A CT-e key is a 27-digit prefix plus
    // the counter padded to 17, which gives 44 digits.
    bench::Executar(c, QStringLiteral(R"(execute block as
declare variable i integer = 0;
begin
    update or insert into TBUF (UF_IDUF, UF_CODIBGE) values ('SP', 35) matching (UF_IDUF);
    update or insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF)
        values (3550308, 'SAO PAULO', 'SP') matching (CID_CODIBGE);
    update or insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO, CID_UF)
        values (4106902, 'CURITIBA', 'PR') matching (CID_CODIBGE);
    update or insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_CNPJCPF, EMP_INSCESTRG,
        EMP_ENDERECO, EMP_NUMERO, EMP_BAIRRO, EMP_CIDADE, EMP_UF, EMP_CEP, EMP_MDFE_SERIE)
        values (1, 'TRANSPORTES TESTE LTDA', '11222333000181', '110042490114', 'RUA DAS FLORES',
        '100', 'CENTRO', 'SAO PAULO', 'SP', '01001000', 1) matching (EMP_IDEMPRESA);
    update or insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE,
        WS_UF_DESTINO) values (1, 'H', 'SP') matching (ID_NFELETRONICACFG);
    while (i < 50000) do
    begin
        insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_SITUACAO, VEICULO_PLACA,
            ID_TIPO_EMITENTE, ID_MODALIDADE)
        values (:i + 1, 1, dateadd(-mod(:i, 365) day to timestamp '2026-12-31 10:00'), 'E',
            'ABC' || lpad(mod(:i, 2000), 4, '0'), 0, 0);
        insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME)
        values (:i + 1, 1, lpad(mod(:i, 5000), 11, '0'), 'MOTORISTA');
        insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, ID_CIDADES_UF,
            ID_CIDADES_IBGE) values (:i + 1, 1, 'PR', 4106902);
        insert into TBMDFE_CTE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        values (:i + 1, 1, '352612112223330001815700100' || lpad(:i, 17, '0'), 'PR', 4106902);
        i = i + 1;
    end
end)"));
    // Apart from their number and emission time, the two manifests differ only in how many CT-e
    // they carry, so a gap between their timings comes from that count.
    for (const auto& [numero, documentos] : {std::pair{100001, 100}, std::pair{100002, 5000}}) {
        // The emission time is a minute before now, so it is already past when the manifest is
        // prepared.
        c.ExecSQL(QStringLiteral(
                      "insert into TBMDFE (ID_MDFE, ID_SERIE, DATAHORA_EMISSAO, ID_UF_INICIAL, "
                      "ID_UF_FINAL, ID_TIPO_EMITENTE, ID_MODALIDADE, ID_FORMA_EMISSAO, "
                      "VEICULO_RNTRC, VEICULO_PLACA, VEICULO_TARA, VEICULO_UF, "
                      "VEICULO_TIPO_RODADO, VEICULO_TIPO_CARROCERIA, EMI_N_PROP, "
                      "TOTF_VLR_TOT_MERCADORIA, TOTF_COD_UNIDADE, TOTF_PES_BRUTO, "
                      "PRODPRED_TPCARGA, PRODPRED_XPROD, PRODPRED_CEAN, ID_SITUACAO) values (?, "
                      "1, ?, 'SP', 'PR', 0, 0, 0, '12345678', 'ABC1D23', 8000, 'SP', 1, 2, 'N', "
                      "10000, 1, 1000, 4, 'PECAS', 'SEM GTIN', 'A')"),
                  {numero, QDateTime::currentDateTime().addSecs(-60)});
        c.ExecSQL(QStringLiteral("insert into TBMDFE_LOCAL_CARREGAMENTO (ID_MDFE, ID_SERIE, ID_UF, "
                                 "ID_MUNICIPIO) values (?, 1, 'SP', 3550308)"),
                  {numero});
        c.ExecSQL(QStringLiteral("insert into TBMDFE_CONDUTORES (ID_MDFE, ID_SERIE, ID_CPF, NOME) "
                                 "values (?, 1, '12345678909', 'JOSE DA SILVA')"),
                  {numero});
        c.ExecSQL(QStringLiteral("insert into TBMDFE_CIOT (ID_MDFE, ID_SERIE, CIOT, CNPJ) values "
                                 "(?, 1, '123456789012', '11222333000181')"),
                  {numero});
        c.ExecSQL(QStringLiteral("insert into TBMDFE_LOCAL_DESCARREGAMENTO (ID_MDFE, ID_SERIE, "
                                 "ID_CIDADES_UF, ID_CIDADES_IBGE) values (?, 1, 'PR', 4106902)"),
                  {numero});
        // Chained arg calls fill the lowest-numbered mark first, not the first one in the text: %1
        // takes the manifest number and %2 the limit of the loop. For 100001 the loop runs j from
        // 0 to 99.
        bench::Executar(c, QStringLiteral(R"(execute block as
declare variable j integer = 0;
begin
    while (j < %2) do
    begin
        insert into TBMDFE_CTE (ID_MDFE, ID_SERIE, ID_CHAVE, ID_CIDADES_UF, ID_CIDADES_IBGE)
        values (%1, 1, '352701112223330001815700100' || lpad(:j, 17, '0'), 'PR', 4106902);
        j = j + 1;
    end
end)")
                               .arg(numero)
                               .arg(documentos));
    }
    c.Commit();
}

// Runs the same work in every round, with no index passed. The rounds should be an odd number, so
// that the median is a time that was really measured.
template <class F>
double MedianaMs(int rodadas, F&& f) {
    std::vector<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        tempos.push_back(Ms(t));
    }
    return Mediana(tempos);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // Set before the database and the data module exist, so whatever reads this variable in the
    // process finds it from the start.
    qputenv("BACKOFFICE_CHAVE_SENHAS",
            QByteArray("ChaveDeTesteDasSenhasDoMDFe-0123456789-abcdefghijklmno"));
    platform::fxutil::TimeZoneConf fuso;
    fuso.setModo(platform::fxutil::TimeZoneConf::Modo::tzPCN);
    // This setting is global to the process, so it is put in place before any date is loaded or
    // formatted.
    platform::fxutil::TimeZoneConf::DefinirGlobal(fuso);
    transport::mdfe::RegistrarConversoesMDFe();
    bench::BancoNovo banco(QStringLiteral("mdfe.fdb"), kDefinicao);
    // Gives the same database a second name, the framework's own, so code that connects through
    // that name reaches this test file too.
    testsupport::RegistrarDefinicao(framework::kDefinicaoConexao, banco.params);
    {
        platform::db::Connection c(banco.params);
        QElapsedTimer carga;
        carga.start();
        Carregar(c);
        std::printf("carga de 50000 manifestos: %.1f s\n", double(carga.nsecsElapsed()) / 1e9);
    }
    dfe::testing::FabricaCertificados fabrica;
    // The password given here must match the one passed to SetSenha below, or the PFX cannot be
    // opened for signing.
    const QByteArray pfx = fabrica.Gerar({}, "1234").pfx;
    QTemporaryDir pasta;
    transport::TdMDFe dm(kDefinicao);
    // Must be assigned before the first PrepararAutorizacao. The callback holds references to pfx
    // and pasta, which are declared before dm and therefore outlive it. Saving is turned off in
    // both places, which keeps file writing out of the timings, and the save path points into the
    // temporary folder.
    dm.AposConfigurar = [&](transport::mdfe::TFxMDFe& c) {
        auto& cfg = c.Configuracoes();
        cfg.WebServices().Params =
            QStringList{"[MDFe_SP_H]", "URL-QRCode=https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode"};
        cfg.Arquivos().SetPathSchemas(bo_caminhos::DFE_SCHEMAS_DIR() + "/MDFE/3.0");
        cfg.Arquivos().Salvar = false;
        cfg.Geral().Salvar = false;
        cfg.Arquivos().SetPathSalvar(pasta.path());
        c.SSL().SetSSLCryptLib(dfe::TSSLCryptLib::cryOpenSSL);
        c.SSL().SetSSLXmlSignLib(dfe::TSSLXmlSignLib::xsLibXml2);
        c.SSL().SetDadosPFX(pfx);
        c.SSL().SetSenha("1234");
    };
    // Each tuple holds the manifest number, its count of CT-e and the goal in milliseconds. The
    // goal is only printed: exceeding it does not change the exit code.
    for (const auto& [numero, documentos, meta] :
         {std::tuple{100001, 100, 300.0}, std::tuple{100002, 5000, 3000.0}}) {
        // The large manifest gets fewer rounds to keep the run short; both counts are odd.
        const int rodadas = documentos > 1000 ? 5 : 11;
        // The number is copied into n because C++17 does not let a lambda capture a structured
        // binding directly.
        const double preparar =
            MedianaMs(rodadas, [&, n = numero] { dm.PrepararAutorizacao(n, 1); });
        // The same model, already filled: only generated, signed and validated.
        transport::mdfe::TManifesto& item = dm.FxMDFe().Manifestos().Items(0);
        // Works on the item that the last preparation left in the list, so this measurement has to
        // follow the one above. Signing and validating are repeated on that model without going
        // through the preparation again. If preparing takes 250 ms and this takes 200 ms, about 50
        // ms went into the rest, such as reading the database and filling the model.
        const double assinar = MedianaMs(rodadas, [&] {
            item.Assinar();
            item.Validar();
        });
        std::printf(
            "PrepararAutorizacao, %d CT-e: %.1f ms (mediana de %d; meta %.0f ms); gerar, assinar "
            "e validar o modelo já preenchido: %.1f ms\n",
            documentos, preparar, rodadas, meta, assinar);
    }
    return 0;
}
