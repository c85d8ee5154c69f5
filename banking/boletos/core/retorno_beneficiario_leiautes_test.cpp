// Every return fixture of the bank layouts, under every collection type whose layout reads it:
// read with the beneficiary taken from the file, then again with that beneficiary configured
// and LeCedenteRetorno off (the return screen's way), which still settles; then with, in turn,
// the agreement, agency, account and CNPJ changed wherever the layout's return carries them:
// each is refused before any title is kept, the message naming the file's value and the
// configured one, and an item the layout does not carry changes nothing.
#include <gtest/gtest.h>

#include "bo_caminhos.h"

#include <QDir>
#include <QDirIterator>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boletos/core/titulo_retorno.h"
#include "banking/cnab/core/arquivo_cnab.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/leiautes/core/leiautes_bancos.h"
#include "banking/testing/arquivo_teste.h"
#include "banking/testing/titulos_teste.h"

namespace banking {
namespace {

using I = ItemBeneficiario;

// What each fixture carries, under each type that reads it: "C" the agreement (convênio or
// beneficiary code), "A" the agency, "N" the account number, "D" the CNPJ/CPF; an item left
// out is one the layout's return does not carry (or, for a file a correspondent shares with its
// bank, one the type does not read there). A reading the table does not hold fails. The BB
// CNAB 400 fixtures are of a 6-digit and of a 7-digit convênio.
struct Esperado {
    const char* arquivo;  // below banking/
    std::vector<TFxTipoCobranca> tipos;
    const char* itens;
};

const Esperado kEsperados[] = {
    {"abcbrasil/core/testdata/retorno240.ret", {cobBancoABCBrasil}, "CD"},
    {"abcbrasil/core/testdata/retorno400.ret", {cobBancoABCBrasil}, "CD"},
    {"ailos/core/testdata/retorno240.ret", {cobBancoCECRED, cobBancoAilos}, "CAND"},
    {"ailos/core/testdata/retorno400.ret", {cobBancoCECRED, cobBancoAilos}, "AND"},
    {"alfa/core/testdata/retorno400.ret", {cobBancoAlfa}, "CAND"},
    {"amazonia/core/testdata/a_retorno400.ret", {cobBancoDaAmazonia}, "CAN"},
    {"amazonia/core/testdata/b_retorno400.ret", {cobBancoDaAmazonia}, "CAN"},
    {"amazonia/core/testdata/retorno240.ret", {cobBancoDaAmazonia}, "CAND"},
    {"bancobrasil/core/testdata/retorno240.ret",
     {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS, cobPenseBankAPI},
     "CAND"},
    {"bancobrasil/core/testdata/retorno400.ret",
     {cobBancoDoBrasil, cobBancoDoBrasilSICOOB, cobBancoDoBrasilAPI, cobBancoDoBrasilWS,
      cobPenseBankAPI},
     "CAND"},
    {"bancobrasil/core/testdata/retorno400_convenio7.ret",
     {cobBancoDoBrasil, cobBancoDoBrasilAPI, cobBancoDoBrasilWS, cobPenseBankAPI},
     "CAND"},
    {"banese/core/testdata/retorno240.ret", {cobBanese}, "CAND"},
    {"banese/core/testdata/retorno400.ret", {cobBanese}, "ND"},
    {"banestes/core/testdata/retorno240.ret", {cobBanestes}, "ND"},
    {"banestes/core/testdata/retorno400.ret", {cobBanestes}, "ND"},
    {"banrisul/core/testdata/retorno240.ret", {cobBanrisul}, "CAND"},
    {"banrisul/core/testdata/retorno400.ret", {cobBanrisul}, "CA"},
    {"bic/core/testdata/retorno400.ret", {cobBicBanco}, "CAND"},
    {"bocombbm/core/testdata/retorno400.ret", {cobBancoBocomBBM}, "CAND"},
    {"bradesco/core/testdata/retorno240.ret",
     {cobBradesco, cobBicBanco, cobBradescoSICOOB, cobSafraBradesco, cobBancoCresolSCRS,
      cobBancoPineBradesco, cobBancoAthenaBradesco, cobBancoMultiplicaBradesco,
      cobBancoPetraBradesco},
     "CAND"},
    {"bradesco/core/testdata/retorno240.ret", {cobUnicredSC}, "AND"},
    {"bradesco/core/testdata/retorno400.ret",
     {cobBradesco, cobBicBanco, cobBancoCresolSCRS, cobBancoAthenaBradesco,
      cobBancoMultiplicaBradesco, cobBancoPetraBradesco},
     "CAND"},
    {"bradescosicoob/core/testdata/retorno400.ret", {cobBancoob, cobBancoSicoob}, "D"},
    {"bradescosicoob/core/testdata/retorno400.ret", {cobBradescoSICOOB}, "AND"},
    {"brasilsicoob/core/testdata/retorno240.ret", {cobBancoDoBrasilSICOOB}, "D"},
    {"brb/core/testdata/retorno400.ret", {cobBRB}, ""},
    {"bs2/core/testdata/retorno400.ret", {cobBS2}, ""},
    {"btgpactual/core/testdata/retorno240.ret", {cobBTGPactual}, "CAND"},
    {"c6/core/testdata/retorno400.ret", {cobBancoC6}, "CND"},
    {"caixa/core/testdata/retorno240.ret", {cobCaixaEconomica}, "CAD"},
    {"caixa/core/testdata/retorno240.ret", {cobCaixaSicob}, "AND"},
    {"caixa/core/testdata/retorno400.ret", {cobCaixaEconomica}, "CAD"},
    {"caixa/core/testdata/retorno400.ret", {cobCaixaSicob}, "AND"},
    {"caixa/core/testdata/sicob_retorno240.ret", {cobCaixaEconomica}, "CAD"},
    {"caixa/core/testdata/sicob_retorno240.ret", {cobCaixaSicob}, "AND"},
    {"caixa/core/testdata/sicob_retorno400.ret", {cobCaixaEconomica}, "CAD"},
    {"caixa/core/testdata/sicob_retorno400.ret", {cobCaixaSicob}, "AND"},
    {"citibank/core/testdata/retorno400.ret", {cobCitiBank}, "CAND"},
    {"credisan/core/testdata/retorno400.ret", {cobBancoCredisan}, "AND"},
    {"credisis/core/testdata/a_retorno400.ret", {cobCrediSIS}, "CAND"},
    {"credisis/core/testdata/b_retorno400.ret", {cobCrediSIS}, "CAND"},
    {"credisis/core/testdata/retorno240.ret", {cobCrediSIS}, "CAND"},
    {"cresol/core/testdata/retorno240.ret", {cobBancoCresol}, "CAND"},
    {"cresol/core/testdata/retorno400.ret",
     {cobBradesco, cobBicBanco, cobBancoCresolSCRS, cobBancoAthenaBradesco,
      cobBancoMultiplicaBradesco, cobBancoPetraBradesco},
     "CAND"},
    {"daycoval/core/testdata/retorno400.ret", {cobDaycoval}, "CD"},
    {"fibra/core/testdata/retorno400.ret", {cobBancoFibra}, "CD"},
    {"hsbc/core/testdata/retorno240.ret", {cobHSBC}, "CAD"},
    {"hsbc/core/testdata/retorno400.ret", {cobHSBC}, "CAND"},
    {"hsbc/core/testdata/retorno400_cnr.ret", {cobHSBC}, "CAND"},
    {"industrialbrasil/core/testdata/retorno400.ret", {cobBancoIndustrialBrasil}, "CD"},
    {"inter/core/testdata/retorno400.ret", {cobBancoInter}, "AN"},
    {"itau/core/testdata/retorno240.ret", {cobItau}, "AND"},
    {"itau/core/testdata/retorno400.ret", {cobItau}, "AND"},
    {"mercantil/core/testdata/retorno400.ret", {cobBancoMercantil}, "CAND"},
    {"moneyplus/core/testdata/retorno240.ret", {cobMoneyPlus}, "AND"},
    {"moneyplus/core/testdata/retorno400.ret", {cobMoneyPlus}, "CAND"},
    {"nordeste/core/testdata/retorno400.ret", {cobBancoDoNordeste}, "AND"},
    {"original/core/testdata/retorno400.ret", {cobBancoOriginal}, "AD"},
    {"pefisa/core/testdata/retorno400.ret", {cobBancoPefisa}, "CND"},
    {"pine/core/testdata/retorno400.ret", {cobBancoPine, cobBancoPineBradesco}, "CD"},
    {"rendimento/core/testdata/retorno400.ret", {cobBancoRendimento}, "CD"},
    {"safra/core/testdata/bradesco_retorno400.ret", {cobBancoSafra, cobSafraBradesco}, "CAND"},
    {"safra/core/testdata/retorno240.ret", {cobBancoSafra}, "CAND"},
    {"safra/core/testdata/retorno400.ret", {cobBancoSafra, cobSafraBradesco}, "CAND"},
    {"santander/core/testdata/retorno240.ret", {cobSantander}, "CAND"},
    {"santander/core/testdata/retorno400.ret", {cobSantander}, "CAND"},
    {"santander/core/testdata/retorno400.ret", {cobBancoSofisaSantander}, "D"},
    {"sicoob/core/testdata/retorno240.ret", {cobBancoob, cobBancoSicoob}, "CAND"},
    {"sicoob/core/testdata/retorno400.ret", {cobBancoob, cobBancoSicoob}, "CAND"},
    // A Sicoob file holds zeros where Bradesco/SICOOB reads the agency (101-104): no agency.
    {"sicoob/core/testdata/retorno400.ret", {cobBradescoSICOOB}, "ND"},
    {"sicredi/core/testdata/retorno240.ret", {cobSicred}, "CAND"},
    {"sicredi/core/testdata/retorno400.ret", {cobSicred}, "CD"},
    {"sisprime/core/testdata/retorno400.ret", {cobUniprimeNortePR, cobBancoSisprime}, "CAND"},
    {"sofisa/core/testdata/itau_retorno400.ret", {cobBancoSofisaSantander, cobBancoSofisa}, "D"},
    {"sofisa/core/testdata/itau_retorno400.ret", {cobBancoSofisaItau}, "CAND"},
    {"sofisa/core/testdata/retorno400.ret", {cobBancoSofisaSantander, cobBancoSofisa}, "D"},
    {"sofisa/core/testdata/retorno400.ret", {cobBancoSofisaItau}, "CD"},
    {"sofisa/core/testdata/santander_retorno400.ret", {cobSantander}, "CAND"},
    {"sofisa/core/testdata/santander_retorno400.ret", {cobBancoSofisaSantander}, "D"},
    {"sulcredi/core/testdata/retorno240.ret", {cobBancoSulcredi}, "CD"},
    {"unicred/core/testdata/es_retorno240.ret", {cobUnicredES}, "AND"},
    {"unicred/core/testdata/es_retorno400.ret", {cobUnicredES}, "CAND"},
    {"unicred/core/testdata/rs_retorno240.ret", {cobUnicredRS}, "AND"},
    {"unicred/core/testdata/rs_retorno400.ret", {cobUnicredRS}, "CAND"},
    {"unicred/core/testdata/sc_retorno400.ret",
     {cobBradesco, cobBicBanco, cobUnicredSC, cobBancoAthenaBradesco, cobBancoMultiplicaBradesco,
      cobBancoPetraBradesco},
     "CAND"},
    // Unicred SC reads Bradesco's own form of return (its slips are registered through it).
    {"bradesco/core/testdata/retorno400.ret", {cobUnicredSC}, "CAND"},
    {"cresol/core/testdata/retorno400.ret", {cobUnicredSC}, "CAND"},
    {"uniprime/core/testdata/retorno240.ret", {cobUniprime}, "CD"},
    {"uniprime/core/testdata/retorno400.ret", {cobUniprime}, "CAND"},
    {"vortx/core/testdata/retorno400.ret", {cobBancoVortx}, "AND"},
    {"votorantim/core/testdata/retorno400.ret", {cobBancoVotorantim}, "CD"},
};

// The fixtures no layout reads (a test layout's files and a damaged one).
const std::set<QString> kSemLeitor = {
    QStringLiteral("boleto/core/testdata/retorno240.ret"),
    QStringLiteral("boleto/core/testdata/retorno400.ret"),
    QStringLiteral("boleto/core/testdata/retorno400_valor_invalido.ret"),
};

QStringList Fixtures() {
    QStringList arquivos;
    const QDir raiz(bo_caminhos::BANKING_SOURCE_DIR());
    QDirIterator it(raiz.path(), {QStringLiteral("*.ret")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = raiz.relativeFilePath(it.next());
        if (caminho.contains(QStringLiteral("/testdata/")) &&
            !caminho.startsWith(QStringLiteral("build"))) {
            arquivos << caminho;
        }
    }
    arquivos.sort();
    return arquivos;
}

QByteArray Ler(const QString& caminho) {
    const qsizetype barra = caminho.indexOf(QStringLiteral("/testdata/"));
    return testing::ArquivoDeTeste(caminho.left(barra).toUtf8().constData(),
                                   caminho.mid(barra + 10).toUtf8().constData());
}

std::unique_ptr<TFxBoleto> Componente(TFxTipoCobranca tipo) {
    auto b = std::make_unique<TFxBoleto>();
    b->Relogio = testing::RelogioFixo;
    b->Banco().SetTipoCobranca(tipo);
    testing::BeneficiarioDeTeste(b->Cedente());
    return b;
}

// The same number, one more, as wide as it was (a blank one becomes "1").
QString Outro(const QString& valor) {
    const QString digitos = ValorComparadoBeneficiario(valor);
    bool ok = false;
    const qlonglong n = digitos.toLongLong(&ok);
    const QString outro = QString::number(ok ? n + 1 : 1);
    return outro.rightJustified(static_cast<int>(valor.trimmed().size()), QChar('0'));
}

struct Mudanca {
    ItemBeneficiario item;
    char letra;
    // Changes the item and gives the configured value before and after.
    std::function<std::pair<QString, QString>(TFxCedente&)> aplicar;
};

const Mudanca kMudancas[] = {
    {I::Convenio, 'C',
     [](TFxCedente& c) {
         // The agreement is kept as the convênio or as the beneficiary code: each one the
         // beneficiary has changes (a layout compares one of them, the message names it).
         const QString antes = c.Convenio.trimmed().isEmpty() ? c.CodigoCedente : c.Convenio;
         if (!c.Convenio.trimmed().isEmpty()) {
             c.Convenio = Outro(c.Convenio);
         }
         if (!c.CodigoCedente.trimmed().isEmpty()) {
             c.CodigoCedente = Outro(c.CodigoCedente);
         }
         return std::pair{antes, Outro(antes)};
     }},
    {I::Agencia, 'A',
     [](TFxCedente& c) {
         const QString antes = c.Agencia();
         c.SetAgencia(Outro(antes));
         return std::pair{antes, c.Agencia()};
     }},
    {I::Conta, 'N',
     [](TFxCedente& c) {
         const QString antes = c.Conta();
         c.SetConta(Outro(antes));
         return std::pair{antes, c.Conta()};
     }},
    {I::Documento, 'D',
     [](TFxCedente& c) {
         const QString antes = c.CNPJCPF();
         c.SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
         return std::pair{antes, QStringLiteral("11444777000161")};
     }},
};

// The digits of a value as a message may write them, zeros in front or not (a zero value as
// it is written).
bool Nomeia(const QString& mensagem, const QString& valor) {
    const QString v = ValorComparadoBeneficiario(valor);
    if (v.isEmpty()) {
        return !valor.trimmed().isEmpty() && mensagem.contains(valor.trimmed());
    }
    return ValorComparadoBeneficiario(mensagem).contains(v);
}

// The layouts of every type put in place for one test, and the earlier ones back after it.
class LeiautesRegistrados {
public:
    LeiautesRegistrados() {
        for (int t = 0; t < kQuantidadeTiposCobranca; ++t) {
            const auto tipo = static_cast<TFxTipoCobranca>(t);
            antes_.push_back(RegistrarLayout(tipo, {}));
            RegistrarLayout(tipo, antes_.back());
        }
        RegistrarLeiautesDosBancos();
    }
    ~LeiautesRegistrados() {
        for (int t = 0; t < kQuantidadeTiposCobranca; ++t) {
            RegistrarLayout(static_cast<TFxTipoCobranca>(t), antes_[t]);
        }
    }
    LeiautesRegistrados(const LeiautesRegistrados&) = delete;
    LeiautesRegistrados& operator=(const LeiautesRegistrados&) = delete;

private:
    std::vector<FabricaLayout> antes_;
};

TEST(RetornoDeOutroBeneficiarioEmTodosOsLeiautes,
     EachItemALayoutCarriesIsComparedAndNamedBeforeAnythingIsKept) {
    const LeiautesRegistrados leiautes;
    std::map<std::pair<QString, int>, QString> esperado;
    for (const Esperado& e : kEsperados) {
        for (TFxTipoCobranca t : e.tipos) {
            esperado[{QString::fromLatin1(e.arquivo), t}] = QString::fromLatin1(e.itens);
        }
    }
    std::set<std::pair<QString, int>> lidos;
    for (const QString& caminho : Fixtures()) {
        const QByteArray dados = Ler(caminho);
        ASSERT_FALSE(dados.isEmpty()) << caminho.toStdString();
        bool algum = false;
        for (int tipo = 1; tipo < kQuantidadeTiposCobranca; ++tipo) {
            const auto cobranca = static_cast<TFxTipoCobranca>(tipo);
            // The file as the type's layout reads it, the beneficiary taken from it; a file
            // of another bank makes the component change to that bank's type.
            auto b = Componente(cobranca);
            b->LeCedenteRetorno = true;
            try {
                testing::LerRetornoEmMemoria(*b, dados);
            } catch (const std::exception&) {
                continue;
            }
            if (b->Banco().TipoCobranca() != cobranca || b->ListadeBoletos.Count() == 0) {
                continue;
            }
            algum = true;
            const std::pair<QString, int> chave{caminho, tipo};
            lidos.insert(chave);
            const std::string rotulo = caminho.toStdString() + " tipo " + std::to_string(tipo);
            SCOPED_TRACE(rotulo);
            const auto achado = esperado.find(chave);
            if (achado == esperado.end()) {
                ADD_FAILURE() << "leitura fora da tabela";
                continue;
            }
            const TFxCedente doArquivo = b->Cedente();
            const TabelaBeneficiarioRetorno tabela = b->Banco().BancoClass().BeneficiarioRetorno(
                DividirLinhas(QString::fromLatin1(dados)));

            // The beneficiary the file names, configured: the file is read and settles.
            auto configurado = Componente(cobranca);
            configurado->Cedente() = doArquivo;
            configurado->LeCedenteRetorno = false;
            try {
                testing::LerRetornoEmMemoria(*configurado, dados);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "recusado com o próprio beneficiário: " << e.what();
                continue;
            }
            EXPECT_EQ(configurado->ListadeBoletos.Count(), b->ListadeBoletos.Count());
            int liquidados = 0;
            for (int i = 0; i < configurado->ListadeBoletos.Count(); ++i) {
                liquidados += LiquidacaoRetorno(configurado->ListadeBoletos[i]) ? 1 : 0;
            }
            EXPECT_GT(liquidados, 0) << "nenhum título liquidado";

            for (const Mudanca& m : kMudancas) {
                const bool traz = achado->second.contains(QChar(m.letra));
                SCOPED_TRACE(std::string(1, m.letra));
                // What the layout's table compares is refused; what it says the layout does
                // not carry is not.
                if (tabela.Traz(m.item)) {
                    EXPECT_TRUE(traz) << "a tabela do leiaute confere um item fora da lista";
                }
                for (const ItemAusente& ausente : tabela.ausentes) {
                    EXPECT_FALSE(ausente.item == m.item && traz)
                        << "a tabela do leiaute diz que não traz: " << ausente.motivo.toStdString();
                }
                auto outro = Componente(cobranca);
                outro->Cedente() = doArquivo;
                outro->LeCedenteRetorno = false;
                const auto [antes, depois] = m.aplicar(outro->Cedente());
                try {
                    testing::LerRetornoEmMemoria(*outro, dados);
                    EXPECT_FALSE(traz) << "lido com outro beneficiário";
                } catch (const std::exception& e) {
                    const QString mensagem = QString::fromUtf8(e.what());
                    EXPECT_TRUE(traz) << "recusado por item que o leiaute não traz: " << e.what();
                    EXPECT_EQ(outro->ListadeBoletos.Count(), 0);
                    // The agreement may be compared as the beneficiary code.
                    const bool codigo = m.item == I::Convenio &&
                                        Nomeia(mensagem, doArquivo.CodigoCedente) &&
                                        Nomeia(mensagem, outro->Cedente().CodigoCedente);
                    EXPECT_TRUE(codigo || (Nomeia(mensagem, antes) && Nomeia(mensagem, depois)))
                        << e.what() << " / " << antes.toStdString() << " / "
                        << depois.toStdString();
                }
            }
        }
        EXPECT_EQ(algum, !kSemLeitor.contains(caminho)) << caminho.toStdString();
    }
    for (const auto& [chave, itens] : esperado) {
        EXPECT_TRUE(lidos.contains(chave))
            << chave.first.toStdString() << " tipo " << chave.second << " não foi lido";
    }
}

}  // namespace
}  // namespace banking
