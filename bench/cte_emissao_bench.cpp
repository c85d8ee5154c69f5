// The send of a stored CT-e carrying 100 NF-e keys through the emission module against the
// local fake of the authority (HTTPS with the client certificate), from the fill to the
// recorded authorisation, on a fresh database: median and p95 of 30 sends (goal: median under
// 250 ms), beside, in the same run, the fill alone and the signature with the schema check
// alone of the same CT-e. The fake's own schema and signature checks (xmllint, xmlsec1) run on
// the first send only, so that the figures are the client's.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "dfe/empresa/store/configuracao_nfe.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "transport/cte/emission/store/composicao_envio_cte.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"
#include "transport/cte/emission/store/testing/autoridade_cte_fake.h"
#include "transport/cte/library/core/conhecimentos.h"
#include "transport/cte/tables/store/gravacao_emissao_cte.h"
#include "transport/cte/tables/store/testing/banco_cte_teste.h"

namespace {

using namespace transport;

// Both figures are in milliseconds.
struct Medida {
    double mediana = 0, p95 = 0;
};

// Times each call of passo separately, then reads the figures from the sorted samples. For 30
// samples the median is index 15, the upper of the two middle values, and p95 is index 30 * 95 /
// 100 = 28, the second largest. vezes must be at least 1, as an empty vector has no element to
// read.
Medida Medir(int vezes, const std::function<void()>& passo) {
    std::vector<double> ms;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        passo();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, (ms.size() * 95) / 100)]};
}

void Linha(const char* nome, const Medida& m) {
    std::printf("%-40s mediana %8.3f ms   p95 %8.3f ms\n", nome, m.mediana, m.p95);
}

// The configuration session and the module must be given the same key, since one writes the
// settings that the other works with.
const QByteArray kChave = QByteArray("chave-de-teste-da-instalacao-com-54-caracteres-0123456");

}  // namespace

// The setup runs in dependency order: certificate and folders, config.ini, company and client
// rows, stored settings, then the fake authority and the module. One checked send proves the setup
// before anything is timed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    teste::BancoCTeTeste banco;
    teste::PkiSoap& pki = teste::PkiSoapTransporte();
    const auto cert =
        pki.clientes.Gerar({"TRANSPORTADORA TESTE LTDA:11222333000181", "", "", -1, 365}, "a1");
    // The certificate goes into the folder that config.ini names below as PastaCertificados; its
    // serial number, stored later as CERTIFICADO_NUMERO, says which one to use.
    pki.clientes.GravarNaPasta(cert, "bench", false);
    // The trailing slash matters, because the names SCHEMAS and DOCUMENTOS/ are appended to this
    // string directly.
    const QString programa = pasta.filePath("programa") + "/";
    QDir().mkpath(programa);
    // A link makes the schemas appear under the program folder without copying them.
    QFile::link(bo_caminhos::DFE_SCHEMAS_DIR(), programa + "SCHEMAS");
    dfe::testing::FabricaCertificados::Gravar(
        pasta.filePath("config.ini"),
        "[WEBSERVICE]\nPastaCertificados=" + pki.clientes.Pasta().toUtf8() +
            "\nArquivoCA=" + pki.servidor.CaFile().toUtf8() + "\n");
    framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
    // This updates company 1, so the row has to exist in the new database already. Its CNPJ is the
    // one written in the certificate's subject.
    banco.Exec(
        "update TBEMPRESA set EMP_RAZAOSOCIAL = 'TRANSPORTADORA TESTE LTDA', EMP_CNPJCPF = "
        "'11222333000181', EMP_INSCESTRG = '111111111119', EMP_ENDERECO = 'RUA DAS CARGAS', "
        "EMP_NUMERO = '100', EMP_BAIRRO = 'BRAS', EMP_CEP = '03001000', "
        "EMP_REGIMETRIBUTARIO = 'N' where EMP_IDEMPRESA = 1");
    // Client 10 is the one each CT-e below names as both sender and recipient.
    banco.Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_TPPESSOA, CLI_CNPJCPF, "
        "CLI_INSCESTRG, CLI_INDIE, CLI_PRODUTORRURAL, CLI_ENDERECO, CLI_ENDNUMERO, "
        "CLI_ENDBAIRRO, CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP) values (10, 'REMETENTE LTDA', 'J', "
        "'46377222000129', '123456789110', '1', 'N', 'RUA A', '7', 'CENTRO', 'São Paulo', 'SP', "
        "'01001000')");
    {
        // The block ends the session once the settings are saved, before the module is created.
        dfe::TSessaoConfiguracaoNFe s(framework::kDefinicaoConexao, kChave.left(54));
        s.SetValor("CERTIFICADO_NUMERO", cert.numeroSerie);
        s.SetValor("CERTIFICADO_SENHA", "a1");
        s.SetValor("WS_UF_DESTINO", "SP");
        s.SetValor("WS_TIPO_AMBIENTE", "H");
        s.SetValor("EMAIL", "cte@transteste.com.br");
        s.Gravar();
    }
    // A CT-e of 100 NF-e keys; its number.
    const auto novo = [&] {
        const int n = CriarCTe("BENCH", QDateTime::currentDateTime()).Numero;
        // The amounts agree with each other: 12% of the 1500 base is the 180 of ICMS, and the
        // single component inserted next adds up to the same 1500.
        banco.Exec(
            "update TB_CTE set ID_REMETENTE_TIPO = 0, ID_REMETENTE = 10, ID_DESTINATARIO_TIPO = "
            "0, ID_DESTINATARIO = 10, ID_TOMADOR_TIPO = 0, ID_IBGE_CIDADE_TERMINO_PRESTACA = "
            "3550308, ID_UF_TERMINO_PRESTACAO = 'SP', VL_TOTAL_PRETACAO_SERVICO = 1500, "
            "VL_TOTAL_A_RECEBER = 1500, VL_BC_ICMS = 1500, VL_ALIQUOTA_ICMS = 12, VL_ICMS = 180, "
            "VL_CARGA = 10000, PRODUTO_PREDOMINANTE = 'DIVERSOS' where ID_CTE = ?",
            {n});
        banco.Exec("insert into TB_CTE_COMPONENTES values (?, 1, 'FRETE PESO', 1500)", {n});
        banco.Exec("insert into TB_CTE_CARGA_QUANTIDADES values (?, 1, 2, 'PESO BRUTO', 120)", {n});
        for (int i = 0; i < 100; ++i) {
            // The key is a 27-digit prefix, 7 digits that vary and a 10-digit tail, 44 in all. The
            // step of 10 keeps the 100 keys of one CT-e distinct: for n = 2, i = 3 gives 1000032
            // and i = 4 gives 1000042.
            const QString chave = QStringLiteral("352612112223330001815500100%1")
                                      .arg(1000000 + i * 10 + n, 7, 10, QLatin1Char('0')) +
                                  QStringLiteral("1000000010");
            banco.Exec("insert into TB_CTE_NFE values (?, 1, ?, null)", {n, chave.left(44)});
        }
        return n;
    };
    // Declared before the module, so it is still alive when the module is destroyed.
    teste::AutoridadeCTeFake autoridade;
    TdCTe modulo(kChave.left(54));
    modulo.PastaPrograma = programa;
    modulo.PastaDocumentos = programa + "DOCUMENTOS/";
    // Replaces the service addresses with those of the local fake, so this must be set before the
    // first send.
    modulo.FxCTe().Configuracoes().WebServices().Params = autoridade.Rotas();
    // The first send checked by the fake against the schema and the signature.
    const int primeiro = novo();
    EnviarCTe(modulo, primeiro, 1, cte::TModeloCTe::moCTe);
    // Goes on only if the status was recorded as E and the fake noted no failure; otherwise the
    // timings would describe rejected sends.
    if (banco.Coluna(primeiro, 1, "ID_STATUS").toString() != "E" || !autoridade.Falhas().empty()) {
        std::fprintf(stderr, "o primeiro envio não foi autorizado: %s\n",
                     autoridade.Falhas().empty() ? "" : autoridade.Falhas().front().c_str());
        return 1;
    }
    autoridade.Conferir = false;
    // The CT-e are created beforehand so that their inserts stay out of the timing, and each send
    // gets a fresh one. Their number must not be lower than the count given to Medir, because
    // proximo advances on every call without a bound check.
    std::vector<int> numeros;
    for (int i = 0; i < 30; ++i)
        numeros.push_back(novo());
    std::size_t proximo = 0;
    Linha("Enviar (preenchimento a autorizacao)",
          Medir(30, [&] { EnviarCTe(modulo, numeros[proximo++], 1, cte::TModeloCTe::moCTe); }));
    // One more CT-e, never sent, serves the two partial measurements.
    const int avulso = novo();
    Linha("Criar (preenchimento)", Medir(30, [&] { modulo.Criar(avulso, 1); }));
    Linha("Assinar e validar", Medir(30, [&] {
              // Works on the document that the Criar measurement above left in the list, so this
              // step has to come after it.
              cte::Conhecimento& d = modulo.FxCTe().Conhecimentos().Items(0);
              d.SetXMLOriginal(QString());
              d.Assinar();
              d.Validar();
          }));
    return 0;
}
