// The load files of each model against files written by hand from the layouts, byte for
// byte, and the run's checks, order and failures.
#include "tools/utilities/cargabal/core/carga_bal.h"

#include "bo_caminhos.h"
#include "platform/base/format_settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace tools::cargabal {
namespace {

// The text must be a number that Parse accepts, because the result is dereferenced directly. The
// tests write it with a decimal point even while the fixture has the Brazilian settings in force.
Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Opened without the text flag, so CR LF reaches the comparison untranslated. A file that cannot
// be opened reads as empty, which is why Conferir first asserts that the expected bytes are not
// empty.
QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return f.readAll();
}

// Gives each test its own component and temporary folder. A test fills the products, picks the
// model and ends with Conferir, which runs the generation and compares the bytes.
class CargaBalArquivos : public ::testing::Test {
protected:
    void SetUp() override {
        // FormatSettings is shared by the whole process, so the old value is kept here and put
        // back in TearDown; otherwise the Brazilian settings would leak into tests that run later.
        anteriores_ = platform::base::FormatSettings();
        platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
        ASSERT_TRUE(pasta_.isValid());
    }
    void TearDown() override { platform::base::FormatSettings() = anteriores_; }

    // Generates and compares every file of the model's folder of expected files, and that
    // nothing else was written.
    void Conferir(const QString& modelo, const QStringList& nomes) {
        carga_.GerarArquivos(pasta_.path());
        QStringList esperados;
        for (const QString& nome : nomes) {
            esperados << pasta_.filePath(nome);
        }
        // This comparison is ordered, so nomes must be given in the order the files are saved.
        EXPECT_EQ(carga_.ArquivosGerados(), esperados);
        const QDir dir(bo_caminhos::CARGABAL_TESTDATA() + u'/' + modelo);
        const QStringList arquivosEsperados = dir.entryList(QDir::Files);
        // Compared as sets because entryList sorts by name while nomes follows the save order. It
        // fails when the folder of expected files holds one that the test does not list.
        EXPECT_EQ(QSet<QString>(arquivosEsperados.begin(), arquivosEsperados.end()),
                  QSet<QString>(nomes.begin(), nomes.end()));
        // Hidden files are counted too, so a leftover temporary file from the save would show up
        // here.
        EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden).size(), nomes.size());
        for (const QString& nome : nomes) {
            const QByteArray esperado = Ler(dir.filePath(nome));
            ASSERT_FALSE(esperado.isEmpty()) << nome.toStdString();
            EXPECT_EQ(Ler(pasta_.filePath(nome)), esperado) << nome.toStdString();
        }
    }

    TFxCargaBal carga_;
    QTemporaryDir pasta_;
    platform::base::TFormatSettings anteriores_;
};

// The first product leaves its description and recipe at their defaults, while the second adds
// accents, a price with three decimals and another sale type.
TEST_F(CargaBalArquivos, Toledo) {
    carga_.Modelo = TFxCargaBalModelo::modToledo;
    TFxCargaBalItem& a = carga_.Produtos().New();
    a.Setor.Codigo = 1;
    a.ModeloEtiqueta = 1;
    a.Codigo = 123;
    a.ValorVenda = Valor("12.5");
    a.Validade = 10;
    TFxCargaBalItem& b = carga_.Produtos().New();
    b.Setor.Codigo = 2;
    b.ModeloEtiqueta = 3;
    b.Tipo = TFxCargaBalTipoVenda::tpvEAN13Und;
    b.Codigo = 4567;
    b.ValorVenda = Valor("3.999");
    b.Validade = 120;
    b.Descricao = QStringLiteral("PÃO FRANCÊS");
    // Mixes the three line break styles, CR LF, LF alone and CR alone, in a single recipe.
    b.InformacaoExtra.Receita = QStringLiteral("Farinha\r\nágua\nsal\rfermento");
    b.Tara.Codigo = 3;  // the plain Toledo has no tare file
    Conferir(QStringLiteral("toledo"), {QStringLiteral("TXITENS.TXT")});
}

// Product x fills the optional records, y shares or lacks some of them, and z keeps mostly
// defaults, so one run covers the nine file kinds this model has names for.
TEST_F(CargaBalArquivos, ToledoMGV5) {
    carga_.Modelo = TFxCargaBalModelo::modToledoMGV5;
    TFxCargaBalItem& x = carga_.Produtos().New();
    x.Setor = {1, QStringLiteral("GERAL")};
    x.Codigo = 123;
    x.ValorVenda = Valor("12.5");
    x.Validade = 10;
    x.Descricao = QStringLiteral("QUEIJO MINAS");
    x.InformacaoExtra.Receita = QStringLiteral("Leite, sal e coalho.");
    x.Nutricional.Codigo = 123;
    x.Nutricional.Qtd = 30;
    x.Nutricional.PartInteira = 1;
    x.Nutricional.PartDecimal = TFxCargaBalNutriPartdecimal::tpPara12;
    x.Nutricional.MedCaseira = TFxCargaBalNutriMedCaseira::tpFatia;
    x.Nutricional.ValorEnergetico = 75;
    x.Nutricional.Carboidrato = Valor("0.9");
    x.Nutricional.Proteina = Valor("5.25");
    x.Nutricional.GorduraTotal = Valor("5.8");
    x.Nutricional.GorduraSaturada = Valor("3.4");
    x.Nutricional.Sodio = Valor("180.5");
    x.Teclado.Tecla = 5;
    x.Tara.Codigo = 2;
    x.Tara.Valor = Valor("0.015");
    x.Tara.Descricao = QStringLiteral("POTE 250G");
    x.Fornecedor.Codigo = 7;
    x.Fornecedor.Observacao = QStringLiteral("LATICINIO");
    x.Fornecedor.Descricao1 = QStringLiteral("Fazenda Boa Vista");
    x.Fracionador.Codigo = 3;
    x.Fracionador.Observacao = QStringLiteral("FRAC");
    x.Fracionador.Descricao1 = QStringLiteral("Fracionado por: Loja");
    x.Conservacao.Codigo = 4;
    x.Conservacao.Descricao1 = QStringLiteral("Manter refrigerado de 0 a 5 C");
    x.CodigoFornecedor = 7;
    x.CodigoTara = 2;
    x.CodigoFracionador = 3;
    x.CodigoConservacao = 4;
    x.Lote = QStringLiteral("L12");
    x.EAN13Fornecedor = QStringLiteral("789123");
    x.ImpEmbalagem = 0;
    TFxCargaBalItem& y = carga_.Produtos().New();
    y.Setor = {1, QStringLiteral("geral")};  // the same sector line but for case
    y.Tipo = TFxCargaBalTipoVenda::tpvUnidade;
    y.Codigo = 124;
    y.ValorVenda = Valor("7.9");
    y.Validade = 5;
    y.Descricao = QStringLiteral("PÃO DE AÇÚCAR");
    // Two characters are below the minimum of CodigoInformacaoExtra, so the code 99 set next must
    // end as 0.
    y.InformacaoExtra.Receita = QStringLiteral("ab");
    y.InformacaoExtra.Codigo = 99;
    y.Nutricional.Qtd = 50;  // amounts without a table code: no record
    y.Nutricional.Sodio = Valor("3");
    y.Teclado = {12, 2, 3};
    // x is read here after New() has added y, and y is read again after z is added. The test
    // therefore relies on items keeping their address while the list grows.
    y.Fornecedor = x.Fornecedor;
    y.CodigoFornecedor = 7;
    TFxCargaBalItem& z = carga_.Produtos().New();
    z.Tipo = TFxCargaBalTipoVenda::tpvEAN13Und;
    z.Codigo = 125;
    z.Descricao = QStringLiteral("OVOS");
    // Three characters is the shortest text that counts as a recipe. With no code of its own, it
    // takes the product's 125.
    z.InformacaoExtra.Receita = QStringLiteral("abc");
    z.InformacaoExtra.Observacao = QStringLiteral("Obs");
    Conferir(
        QStringLiteral("mgv5"),
        {QStringLiteral("ITENSMGV.TXT"), QStringLiteral("DEPTO.TXT"), QStringLiteral("TXINFO.TXT"),
         QStringLiteral("INFNUTRI.TXT"), QStringLiteral("TARA.TXT"), QStringLiteral("TXFORN.TXT"),
         QStringLiteral("FRACIONA.TXT"), QStringLiteral("CONSERVA.TXT"),
         QStringLiteral("TXTECLAS.TXT")});
    // The run writes the settled codes back into the products, so the caller's items differ
    // afterwards: 99 became 0 here, and 0 became 125 for z.
    EXPECT_EQ(y.InformacaoExtra.Codigo, 0);
    EXPECT_EQ(z.InformacaoExtra.Codigo, 125);
}

TEST_F(CargaBalArquivos, Filizola) {
    // Relies on the component's default model, so Modelo is not set in this test.
    EXPECT_EQ(carga_.Modelo, TFxCargaBalModelo::modFilizola);
    TFxCargaBalItem& f1 = carga_.Produtos().New();
    f1.Codigo = 45;
    f1.Tipo = TFxCargaBalTipoVenda::tpvUnidade;
    f1.ValorVenda = Valor("3.99");
    f1.Descricao = QStringLiteral("ALFACE CRESPA");
    f1.Nutricional.ValorEnergetico = 10;  // without a description: no nutrition line
    f1.Nutricional.Codigo = 45;
    TFxCargaBalItem& f2 = carga_.Produtos().New();
    f2.Codigo = 46;
    f2.ValorVenda = Valor("29.9");
    f2.Validade = 5;
    // Filizola has no tare file name, so this value can only travel inside another record.
    f2.Tara.Valor = Valor("0.25");
    f2.Descricao = QStringLiteral("PRESUNTO COZIDO FATIADO FINO");
    f2.Setor.Descricao = QStringLiteral("FRIOS");
    f2.Teclado.Tecla = 12;
    f2.Nutricional.Descricao = QStringLiteral("Porção de 30g (2 fatias)");
    f2.Nutricional.ValorEnergetico = 32;
    f2.Nutricional.Carboidrato = Valor("0.4");
    f2.Nutricional.Proteina = Valor("4.5");
    f2.Nutricional.GorduraTotal = Valor("1.2");
    f2.Nutricional.GorduraSaturada = Valor("0.45");
    f2.Nutricional.Sodio = Valor("330");
    f2.InformacaoExtra.Receita = QStringLiteral("Carne suína, sal");
    TFxCargaBalItem& f3 = carga_.Produtos().New();
    f3.Codigo = 47;
    f3.ValorVenda = Valor("10");
    f3.Validade = 3;
    f3.Descricao = QStringLiteral("QUEIJO PRATO");
    f3.Setor.Descricao = QStringLiteral("FRIOS");
    f3.InformacaoExtra.Receita = QStringLiteral("Leite");
    // A code already set is kept by CodigoInformacaoExtra, unlike that of f2, which is 0 and gives
    // way to the product's 46.
    f3.InformacaoExtra.Codigo = 900;
    Conferir(QStringLiteral("filizola"),
             {QStringLiteral("CADTXT.TXT"), QStringLiteral("SETORTXT.TXT"),
              QStringLiteral("REC_ASS.TXT"), QStringLiteral("NUTRI.TXT")});
}

// Urano has a name for the item file only, so the recipes and the other product data must all go
// into PRODUTOS.TXT.
TEST_F(CargaBalArquivos, Urano) {
    carga_.Modelo = TFxCargaBalModelo::modUrano;
    struct Item {
        qint32 codigo;
        TFxCargaBalTipoVenda tipo;
        const char* descricao;
        const char* preco;
        qint16 validade;
        qint32 qtd;
        // A null recipe asks the loop below for the long generated text. The letter z has code
        // 122, so 615 of them add up to 75,030, above the 65,535 that fits in 16 bits.
        const char* receita;
    } const itens[] = {
        {12, TFxCargaBalTipoVenda::tpvPeso, "BANANA PRATA", "12.5", 3, 1, "Banana da terra"},
        {13, TFxCargaBalTipoVenda::tpvUnidade, "BOLO DE FUBÁ CASEIRO ESPECIAL", "1234567.891", 0, 1,
         "Fubá, ovos\r\nleite"},
        {14, TFxCargaBalTipoVenda::tpvPeso, "DOCE", "2.005", 10, 0, nullptr},
        {15, TFxCargaBalTipoVenda::tpvUnidade, "MEL", "19.9", 365, 0, "Mel puro"},
    };
    for (const Item& i : itens) {
        TFxCargaBalItem& item = carga_.Produtos().New();
        item.Codigo = i.codigo;
        item.Tipo = i.tipo;
        // Names and recipes carry accents and are decoded as UTF-8; the prices are plain ASCII, so
        // Valor can read them as Latin-1.
        item.Descricao = QString::fromUtf8(i.descricao);
        item.ValorVenda = Valor(i.preco);
        item.Validade = i.validade;
        item.Nutricional.Qtd = i.qtd;
        // 615 letters z: the recipe record's character codes pass 0xFFFF.
        item.InformacaoExtra.Receita =
            i.receita ? QString::fromUtf8(i.receita) : QString(615, u'z');
    }
    Conferir(QStringLiteral("urano"), {QStringLiteral("PRODUTOS.TXT")});
}

TEST(CargaBal, ModeloStrDeCadaModelo) {
    const std::pair<TFxCargaBalModelo, const char*> casos[] = {
        {TFxCargaBalModelo::modFilizola, "Filizola"},
        {TFxCargaBalModelo::modToledo, "Toledo"},
        {TFxCargaBalModelo::modUrano, "Urano"},
        {TFxCargaBalModelo::modUranoS, "Urano (S)"},
        {TFxCargaBalModelo::modToledoMGV5, "Toledo MGV5"},
        {TFxCargaBalModelo::modToledoMGV6, "Toledo MGV6"},
        {TFxCargaBalModelo::modToledoMGV7, "Toledo MGV7"},
        {TFxCargaBalModelo::modUranoURF32, "Urano URF32"},
        {TFxCargaBalModelo::modRamuza, "Ramuza"},
        {TFxCargaBalModelo::modToledoMGV5Ver1, ""},
        {TFxCargaBalModelo::modTriunfoRdc429, "Triunfo MGV5 Ver2 RDC429"},
    };
    TFxCargaBal carga;
    for (const auto& [modelo, nome] : casos) {
        carga.Modelo = modelo;
        // The model without a name returns a null QString, which Qt compares as equal to the empty
        // string of its row.
        EXPECT_EQ(carga.ModeloStr(), QString::fromUtf8(nome));
    }
}

// Each check refuses before anything is written, and the list of the previous run stays.
TEST(CargaBal, ValidacoesEEstourosNadaGravam) {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    TFxCargaBal carga;
    // A product with only a code and no sector, recipe or nutrition data yields a single Filizola
    // file, hence the list size of 1 checked below.
    carga.Produtos().New().Codigo = 1;
    carga.GerarArquivos(pasta.path());
    const QStringList anteriores = carga.ArquivosGerados();
    ASSERT_EQ(anteriores.size(), 1);
    // The folder must be empty again, because the checks that follow take any file found in it as
    // a failed refusal.
    QFile::remove(anteriores.first());

    // Expects the run to throw EFxCargaBal with the given text in its message and to leave the
    // temporary folder empty. Another exception type is not caught and fails the test by itself.
    const auto falha = [&](const QString& dir, const QString& mensagem) {
        try {
            carga.GerarArquivos(dir);
            ADD_FAILURE() << "sem erro: " << mensagem.toStdString();
        } catch (const EFxCargaBal& e) {
            EXPECT_TRUE(e.Mensagem().contains(mensagem)) << e.Mensagem().toStdString();
        }
        EXPECT_TRUE(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden));
    };
    // Two spaces count as no folder, since the path is trimmed for this check.
    falha(QStringLiteral("  "),
          QStringLiteral("Informe o diretório onde serão gerados os arquivos de carga!"));
    falha(pasta.filePath(QStringLiteral("nao-existe")),
          QStringLiteral("Diretorio informado não existe!"));
    // The refusals come before the list is cleared, so it still names the file of the first run,
    // even though that file has been deleted.
    EXPECT_EQ(carga.ArquivosGerados(), anteriores);

    // Each row puts one value beyond its field in an otherwise plain product and names the field
    // the message must mention. The lambdas capture nothing, which lets them convert to the plain
    // function pointer.
    struct Estouro {
        TFxCargaBalModelo modelo;
        void (*preparar)(TFxCargaBalItem&);
        const char* campo;
    } const estouros[] = {
        {TFxCargaBalModelo::modFilizola, [](TFxCargaBalItem& i) { i.Codigo = 1234567; }, "Codigo"},
        {TFxCargaBalModelo::modToledo, [](TFxCargaBalItem& i) { i.ValorVenda = Valor("10000"); },
         "ValorVenda"},
        {TFxCargaBalModelo::modToledoMGV5, [](TFxCargaBalItem& i) { i.Validade = 1000; },
         "Validade"},
        {TFxCargaBalModelo::modToledoMGV5,
         [](TFxCargaBalItem& i) {
             // The nutrition record is written only for a product with a table code; without it
             // the sodium value would never reach its field.
             i.Nutricional.Codigo = 1;
             // Ten times this amount is 2147483648, one more than the largest qint32.
             i.Nutricional.Sodio = Valor("214748364.8");
         },
         "Nutricional.Sodio"},
        {TFxCargaBalModelo::modUrano, [](TFxCargaBalItem& i) { i.Codigo = 100000; }, "Codigo"},
        {TFxCargaBalModelo::modFilizola, [](TFxCargaBalItem& i) { i.Tara.Valor = Valor("10"); },
         "Tara.Valor"},
    };
    for (const Estouro& e : estouros) {
        carga.Produtos().Clear();
        carga.Modelo = e.modelo;
        carga.Produtos().New().Codigo = 5;  // a sound item ahead: its lines are not saved either
        TFxCargaBalItem& item = carga.Produtos().New();
        item.Codigo = 7;
        item.Descricao = QStringLiteral("QUEIJO");
        e.preparar(item);
        // Read after preparar, because two rows replace the code: the first must be reported as
        // produto 1234567, not as produto 7.
        const QString produto = QString::number(item.Codigo);
        try {
            carga.GerarArquivos(pasta.path());
            ADD_FAILURE() << e.campo;
        } catch (const EFxCargaBal& erro) {
            EXPECT_TRUE(
                erro.Mensagem().contains(QStringLiteral("produto %1 (QUEIJO)").arg(produto)))
                << erro.Mensagem().toStdString();
            EXPECT_TRUE(erro.Mensagem().contains(QLatin1String(e.campo)))
                << erro.Mensagem().toStdString();
        }
        // Empty even though the product with code 5 came first, which shows that its finished
        // lines stayed in memory.
        EXPECT_TRUE(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden)) << e.campo;
    }

    carga.Produtos().Clear();
    // The folder is valid here, so the check that refuses is the one on the number of products.
    falha(pasta.path(), QStringLiteral("Não foram informados os produtos para a geração!"));
}

// The Filizola sequence is four digits: a 10,000th item would number 0000 or another item.
TEST(CargaBal, FilizolaAlemDe9999ItensRecusa) {
    QTemporaryDir pasta;
    TFxCargaBal carga;
    // Codes run with the positions, so the number in the error message also tells which item was
    // refused.
    for (int i = 1; i <= 10000; ++i) {
        TFxCargaBalItem& item = carga.Produtos().New();
        item.Codigo = i;
        item.Setor.Descricao = QStringLiteral("GERAL");
    }
    try {
        carga.GerarArquivos(pasta.path());
        FAIL() << "sem erro";
    } catch (const EFxCargaBal& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("produto 10000")))
            << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Sequencia")));
    }
    EXPECT_TRUE(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden));
    // The index starts at 0, so this removes the 10,000th item. The 9,999 left are the most the
    // sequence can number, and the run must pass.
    carga.Produtos().Delete(9999);
    carga.GerarArquivos(pasta.path());
    // The items and the single sector description give two files; no product has a recipe or
    // nutrition data.
    EXPECT_EQ(carga.ArquivosGerados().size(), 2);
}

TEST(CargaBal, ModeloSemEscritorSoAvisaInicioEFim) {
    QTemporaryDir pasta;
    TFxCargaBal carga;
    // This model has neither a writer nor file names, yet the run is not an error: it returns
    // normally and reports the start and the end.
    carga.Modelo = TFxCargaBalModelo::modRamuza;
    carga.Produtos().New().Codigo = 1;
    carga.Produtos().New().Codigo = 2;
    QStringList eventos;
    // Records each event as message, position and total, so that one list comparison checks texts,
    // numbers and order together.
    carga.OnProgresso = [&](const QString& m, int a, int t) {
        eventos << QStringLiteral("%1|%2|%3").arg(m).arg(a).arg(t);
    };
    carga.GerarArquivos(pasta.path());
    EXPECT_EQ(eventos, QStringList({QStringLiteral("Iniciando a geração dos arquivos|0|2"),
                                    QStringLiteral("Terminado|2|2")}));
    EXPECT_TRUE(carga.ArquivosGerados().isEmpty());
    EXPECT_TRUE(QDir(pasta.path()).isEmpty(QDir::Files | QDir::Hidden));

    eventos.clear();
    carga.Modelo = TFxCargaBalModelo::modToledo;
    // Only the second product gets a description. The event of the first therefore ends in the
    // space that the message pattern puts before it.
    carga.Produtos()[1].Descricao = QStringLiteral("PÃO");
    carga.GerarArquivos(pasta.path());
    // Positions start at 0, so the last of two products reports 1 of 2 and the full count arrives
    // only with the closing event.
    EXPECT_EQ(eventos, QStringList({QStringLiteral("Iniciando a geração dos arquivos|0|2"),
                                    QStringLiteral("Gerando produto 000001 |0|2"),
                                    QStringLiteral("Gerando produto 000002 PÃO|1|2"),
                                    QStringLiteral("Terminado|2|2")}));
}

// A file that cannot be saved stops the run; those saved before it stay listed.
TEST(CargaBal, ArquivoQueNaoGravaParaComOsAnterioresListados) {
    QTemporaryDir pasta;
    TFxCargaBal carga;
    TFxCargaBalItem& item = carga.Produtos().New();
    item.Codigo = 1;
    // The sector and the recipe make three files due, in the order CADTXT.TXT, SETORTXT.TXT,
    // REC_ASS.TXT, so two are already saved when the third fails.
    item.Setor.Descricao = QStringLiteral("GERAL");
    item.InformacaoExtra.Receita = QStringLiteral("Receita");
    // A folder where the recipe file goes: the rename over it fails.
    ASSERT_TRUE(QDir(pasta.path()).mkdir(QStringLiteral("REC_ASS.TXT")));
    EXPECT_THROW(carga.GerarArquivos(pasta.path()), EFxCargaBal);
    EXPECT_EQ(carga.ArquivosGerados(),
              QStringList({pasta.filePath(QStringLiteral("CADTXT.TXT")),
                           pasta.filePath(QStringLiteral("SETORTXT.TXT"))}));
    // The earlier files stay on disk as well as in the list; a failed run does not remove them.
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("SETORTXT.TXT"))));
}

TEST(CargaBal, ListasDonasDosItens) {
    TFxCargaBalItens itens;
    itens.New().Codigo = 1;
    auto novo = std::make_unique<TFxCargaBalItem>();
    novo->Codigo = 2;
    // The list takes over the new object and drops the one that held position 0. The size stays 1,
    // which is why GetItem(1) throws below.
    itens.SetItem(0, std::move(novo));
    EXPECT_EQ(itens[0].Codigo, 2);
    // A new item does not start out blank: the lot is the text 0, the validity flag is 1 and the
    // keyboard page is 1.
    EXPECT_EQ(itens[0].Lote, QStringLiteral("0"));
    EXPECT_EQ(itens[0].ImpValidade, 1);
    EXPECT_EQ(itens[0].Teclado.Pagina_Teclado, 1);
    EXPECT_THROW(itens.GetItem(1), std::out_of_range);
    // A negative index must throw as well, not wrap around to a large unsigned one.
    EXPECT_THROW(itens.GetItem(-1), std::out_of_range);
    TFxCargaBalNutricional n;
    n.Descricao = QStringLiteral("x");
    n.Sodio = Valor("1");
    n.MedCaseira = TFxCargaBalNutriMedCaseira::tpLata;
    n.Limpar();
    EXPECT_EQ(n.Sodio, Currency());
    EXPECT_EQ(n.MedCaseira, TFxCargaBalNutriMedCaseira::tpColherSopa);
    // Limpar keeps the description while the amounts and the enums return to their defaults.
    EXPECT_EQ(n.Descricao, QStringLiteral("x"));
}

}  // namespace
}  // namespace tools::cargabal
