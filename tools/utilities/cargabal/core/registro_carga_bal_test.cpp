#include "tools/utilities/cargabal/core/registro_carga_bal.h"

#include "platform/base/format_settings.h"
#include "tools/utilities/cargabal/core/carga_bal.h"

#include <gtest/gtest.h>

namespace tools::cargabal {
namespace {

Currency Valor(const char* texto) {
    return *Currency::Parse(QString::fromLatin1(texto));
}

// Every layout's fields follow one another from position 1 and fill the record's length.
TEST(LeiautesCargaBal, CamposContiguosComOTamanhoDoRegistro) {
    const TLeiauteRegistro* leiautes[] = {
        &LeiauteItemToledo(),
        &LeiauteItemToledoMGV5(),
        &LeiauteTeclaToledoMGV5(),
        &LeiauteInformacaoToledoMGV5(),
        &LeiauteNutricionalToledoMGV5(),
        &LeiauteTaraToledoMGV5(),
        &LeiauteFornecedorToledoMGV5(),
        &LeiauteFracionadorToledoMGV5(),
        &LeiauteConservacaoToledoMGV5(),
        &LeiauteSetorToledoMGV5(),
        &LeiauteItemFilizola(),
        &LeiauteSetorFilizola(),
        &LeiauteNutricionalFilizola(),
        &LeiauteReceitaFilizola(),
    };
    const int tamanhos[] = {320, 150, 291, 946, 45, 30, 384, 272, 272, 42, 169, 25, 131, 865};
    TFxCargaBalItem item;
    for (std::size_t i = 0; i < std::size(leiautes); ++i) {
        const TLeiauteRegistro& l = *leiautes[i];
        int pos = 1;
        for (const TCampoRegistro& c : l.Campos) {
            EXPECT_EQ(c.Posicao, pos) << l.Nome;
            pos += c.Largura;
        }
        EXPECT_EQ(pos - 1, tamanhos[i]) << l.Nome;
        EXPECT_EQ(l.Tamanho, tamanhos[i]) << l.Nome;
        EXPECT_EQ(MontarRegistro(l, {item, 0, 1}).size(), tamanhos[i]) << l.Nome;
    }
    // The Urano fields after the kind character and the start of text, up to the letter D.
    int pos = 3;
    for (const TCampoRegistro& c : LeiauteProdutoUrano().Campos) {
        EXPECT_EQ(c.Posicao, pos);
        pos += c.Largura;
    }
    EXPECT_EQ(pos - 1, 42);
}

TEST(FormatosCargaBal, CamposDeUmValor) {
    struct Caso {
        TCampoRegistro campo;
        TValorCampo valor;
        const char* esperado;
    };
    static TValorCampo atual;
    const auto valor = [](const TContextoRegistro&) { return atual; };
    const Caso casos[] = {
        {CampoDecimal(1, 6, 2, "v", valor), Valor("9.999"), "000999"},
        {CampoDecimal(1, 6, 2, "v", valor), Valor("12.345"), "001234"},
        {CampoDecimal(1, 6, 3, "v", valor), Valor("-0.0159"), "000-15"},
        {CampoNumero(1, 3, "v", valor), qint64(-5), "0-5"},
        {CampoNumero(1, 6, "v", valor), qint64(123456), "123456"},
        {CampoTexto(1, 5, "v", valor), QStringLiteral("ABCDEFG"), "ABCDE"},
        {CampoTexto(1, 7, "v", valor), QStringLiteral("A\r\nB\nC\rD"), "A B C D"},
        {CampoTexto(1, 1, "v", valor), qint64(10), "1"},
        {CampoTextoZeros(1, 5, "v", valor), QStringLiteral("12"), "00012"},
        {CampoTextoZeros(1, 3, "v", valor), QStringLiteral("12345"), "123"},
        {CampoFixo(1, 3, '*'), QString(), "***"},
        {CampoPreco(1, 9, "v", valor), Valor("12.5"), "000012,50"},
        {CampoPreco(1, 9, "v", valor), Valor("1000000"), "1000000,00"},
        {CampoPreco(1, 9, "v", valor), Valor("0.005"), "000000,01"},
        {CampoPreco(1, 9, "v", valor), Valor("0.0049"), "000000,00"},
    };
    const platform::base::TFormatSettings anteriores = platform::base::FormatSettings();
    platform::base::FormatSettings() = platform::base::TFormatSettings::Brazilian();
    TFxCargaBalItem item;
    for (const Caso& c : casos) {
        atual = c.valor;
        const TLeiauteRegistro l{"caso", c.campo.Largura, {c.campo}};
        EXPECT_EQ(MontarRegistro(l, {item, 0, 1}), QString::fromUtf8(c.esperado)) << c.esperado;
    }
    platform::base::FormatSettings() = anteriores;
}

TEST(FormatosCargaBal, NumeroQueNaoCabeRecusaComProdutoECampo) {
    TFxCargaBalItem item;
    item.Codigo = 1234567;
    item.Descricao = QStringLiteral("PICANHA");
    const TLeiauteRegistro l{
        "caso", 6, {CampoNumero(1, 6, "Codigo", [](const TContextoRegistro& c) -> TValorCampo {
            return qint64(c.Item.Codigo);
        })}};
    try {
        MontarRegistro(l, {item, 0, 1});
        FAIL() << "1234567 em 6 posições";
    } catch (const EFxCargaBal& e) {
        EXPECT_EQ(e.Mensagem(),
                  QStringLiteral("O produto 1234567 (PICANHA) não pode ser carregado: "
                                 "o valor 1234567 de Codigo não cabe nas 6 posições "
                                 "do campo."));
    }
    const TLeiauteRegistro preco{
        "caso",
        11,
        {CampoDecimal(1, 11, 2, "ValorVenda", [](const TContextoRegistro& c) -> TValorCampo {
            return c.Item.ValorVenda;
        })}};
    item.Codigo = 1;
    item.ValorVenda = Valor("21474836.47");
    EXPECT_EQ(MontarRegistro(preco, {item, 0, 1}), QStringLiteral("02147483647"));
    item.ValorVenda = Valor("21474836.48");
    EXPECT_THROW(MontarRegistro(preco, {item, 0, 1}), EFxCargaBal);
}

TEST(FormatosCargaBal, ColetaIgnoraCaixa) {
    TLinhasArquivo l;
    l.Coletar(QStringLiteral("01GERAL"));
    l.Coletar(QStringLiteral("01geral"));
    l.Coletar(QStringLiteral("02GERAL"));
    l.Coletar(QStringLiteral("01GERAL"));
    l.Adicionar(QStringLiteral("02GERAL"));
    EXPECT_EQ(l.Linhas(), QStringList({QStringLiteral("01GERAL"), QStringLiteral("02GERAL"),
                                       QStringLiteral("02GERAL")}));
}

// The Parts' examples through the writers.
TEST(EscritoresCargaBal, CasosDosLeiautes) {
    TFxCargaBal carga;
    TListasCarga listas;
    for (int i = 0; i < 10; ++i) {
        TFxCargaBalItem& item = carga.Produtos().New();
        item.Codigo = 123 + i;
        item.Setor = {1, QStringLiteral("GERAL")};
        item.ModeloEtiqueta = 1;
    }
    carga.Produtos()[0].Teclado.Tecla = 5;
    carga.Produtos()[0].Descricao = QStringLiteral("QUEIJO");
    carga.Produtos()[1].InformacaoExtra.Receita = QStringLiteral("ab");
    carga.Produtos()[1].InformacaoExtra.Codigo = 50;
    carga.Produtos()[2].InformacaoExtra.Receita = QStringLiteral("abc");
    carga.Produtos()[3].Tipo = TFxCargaBalTipoVenda::tpvEAN13Und;
    GerarToledo(carga, 2, listas);
    using T = TTipoArquivoCarga;
    const QStringList& itens = listas[T::Itens].Linhas();
    ASSERT_EQ(itens.size(), 10);
    EXPECT_EQ(listas[T::Setores].Linhas(),
              QStringList({QStringLiteral("01GERAL") + QString(35, u' ')}));
    EXPECT_EQ(listas[T::Teclas].Linhas(),
              QStringList({QStringLiteral("01105000123") + u'0' +
                           QStringLiteral("QUEIJO").leftJustified(24) + QString(255, u' ')}));
    EXPECT_EQ(itens[1].mid(68, 6), QStringLiteral("000000"));
    EXPECT_EQ(itens[2].mid(68, 6), QStringLiteral("000125"));
    EXPECT_EQ(itens[0].mid(90, 12), QStringLiteral("000000000000"));
    EXPECT_EQ(itens[3].mid(2, 1), QStringLiteral("5"));
    ASSERT_EQ(listas[T::InformacaoExtra].Linhas().size(), 1);
    EXPECT_TRUE(listas[T::InformacaoExtra].Linhas()[0].startsWith(QStringLiteral("000125")));

    TListasCarga filizola;
    GerarFilizola(carga, filizola);
    const QStringList& setores = filizola[T::Setores].Linhas();
    ASSERT_EQ(setores.size(), 10);
    EXPECT_EQ(setores[0].mid(18, 4), QStringLiteral("0001"));
    EXPECT_EQ(setores[9].mid(18, 4), QStringLiteral("0010"));
}

}  // namespace
}  // namespace tools::cargabal
