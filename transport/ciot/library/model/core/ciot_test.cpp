/*
 * Pins down the behaviour of the CIOT data model that the rest of the library fills and reads. The
 * compile-time checks fix which types refuse copying and which lists offer Add. The tests then go
 * from a fresh model's defaults, through plate clean-up and the lists' index and replacement
 * rules, to a deeply filled model and answer being destroyed. The model is reached through
 * accessors that return references to objects it owns, so a call chain edits the model in place,
 * while replacements are handed over as unique_ptr.
 */
#include "transport/ciot/library/model/core/ciot.h"

#include <gtest/gtest.h>

#include <set>
#include <type_traits>

#include "dfe/base/core/dfe_exception.h"

namespace transport::ciot {
namespace {

// Copying has to stay a compile error: the model hands out references to parts it owns, and a
// silent copy would take edits that never reach the original.
static_assert(!std::is_copy_constructible_v<TCIOT> && !std::is_copy_assignable_v<TRetEnvio>);
static_assert(!std::is_copy_constructible_v<TPessoa> && !std::is_copy_constructible_v<TTelefone>);
static_assert(!std::is_copy_constructible_v<TVeiculoCollection>);

// Whether a list type offers Add.
template <typename L>
concept TemAdd = requires(L l) {
    // The requires expression only asks whether this call compiles; nothing is added to a list.
    l.Add();
};
static_assert(TemAdd<TVeiculoCollection> && TemAdd<TMensagemCollection>);
// Lists of people grow through New alone, so generic code must not count on Add being there.
static_assert(!TemAdd<TPessoaCollection>);

TEST(ModeloCIOT, ANewOperationStartsEmptyWithItsDefaults) {
    TCIOT ciot;
    const TAdicionarOperacao& op = ciot.AdicionarOperacao();
    const TPessoa* pessoas[] = {&op.Contratado(),     &op.Motorista(),      &op.Destinatario(),
                                &op.Contratante(),    &op.Subcontratante(), &op.Consignatario(),
                                &op.TomadorServico(), &op.Remetente(),      &op.ProprietarioCarga(),
                                &op.CiotEmissor()};
    // The set drops repeated addresses, so a size of 10 proves ten separate objects. If two
    // accessors shared one person, the size would be 9 and filling one role would overwrite
    // another.
    EXPECT_EQ(std::set<const TPessoa*>(std::begin(pessoas), std::end(pessoas)).size(), 10u);
    EXPECT_NE(dynamic_cast<const TMotorista*>(&op.Motorista()), nullptr);
    EXPECT_EQ(dynamic_cast<const TMotorista*>(&op.Contratado()), nullptr);

    EXPECT_EQ(op.TipoPagamento, TpTipoPagamento::TransferenciaBancaria);
    EXPECT_EQ(op.TipoViagem, TpTipoViagem::Indefinido);
    EXPECT_EQ(op.EntregaDocumentacao, TpEntregaDocumentacao::edNenhum);
    EXPECT_EQ(op.CodigoTipoCarga, tpTipoCarga::tpNaoAplicavel);
    EXPECT_EQ(op.DataInicioViagem, 0.0);
    EXPECT_EQ(op.DataFimViagem, 0.0);
    EXPECT_EQ(op.DataDeclaracao, 0.0);
    EXPECT_EQ(op.Motorista().RgDataEmissao, 0.0);
    EXPECT_EQ(op.Motorista().DataNascimento, 0.0);
    EXPECT_EQ(op.Viagens().Count(), 0);
    EXPECT_EQ(op.ContratantesCargaFracionada().Count(), 0);
    EXPECT_EQ(op.Frete().Itens().Count(), 0);
    EXPECT_NE(&op.ObservacoesAoTransportador(), &op.ObservacoesAoCredenciado());
    // The driver has a mobile number of its own besides the one inside Telefones; filling one does
    // not fill the other.
    EXPECT_NE(&op.Motorista().Celular(), &op.Motorista().Telefones().Celular());
    EXPECT_EQ(ciot.Integradora().Integradora, TCIOTIntegradora::iNone);
    EXPECT_EQ(ciot.Integradora().Operacao, TpOperacao::opLogin);

    // These calls add to the same operation that op refers to, so the zero counts above have to be
    // checked first.
    TViagemCollectionItem& viagem = ciot.AdicionarOperacao().Viagens().New();
    EXPECT_EQ(viagem.TipoPagamento, TpTipoPagamento::TransferenciaBancaria);
    EXPECT_EQ(ciot.AdicionarOperacao().Frete().Itens().New().TarifaQuantidade, 4);
    TPagamentoCollectionItem& pagamento = ciot.AdicionarOperacao().Pagamentos().Add();
    EXPECT_EQ(pagamento.DataDeLiberacao, 0.0);
    EXPECT_EQ(pagamento.InformacoesBancarias().TipoChavePix, tpTipoChavePix::cpIndefinido);
    // The payment carries its own textual key type, apart from the enum in its bank details, and
    // each has its own empty state.
    EXPECT_TRUE(pagamento.TipoChavePix.isEmpty());

    const TRetEnvio ret;
    EXPECT_TRUE(ret.PDF.isEmpty());
    EXPECT_EQ(ret.Data, 0.0);
    EXPECT_EQ(ret.DataEncerramento, 0.0);
    // An untouched answer already reads as ecEmViagem, so this value alone does not show that an
    // operator reported a state.
    EXPECT_EQ(ret.EstadoCiot, tpEstadoCIOT::ecEmViagem);
    EXPECT_EQ(ret.TipoCarga().Count(), 0);
}

TEST(ModeloCIOT, APlateLosesItsSeparators) {
    // Hyphen, space, slash, backslash, asterisk and underscore are removed wherever they stand.
    // Letter case, accents and the dot stay, so "ÁBC.12" comes back unchanged, and a plate made
    // only of separators becomes empty.
    struct {
        const char* escrita;
        const char* lida;
    } const casos[] = {
        {"ABC-1234", "ABC1234"}, {"ABC 1D23", "ABC1D23"},    {"abc/1234", "abc1234"},
        {"A\\B*C_1", "ABC1"},    {" AB - C / 12 ", "ABC12"}, {"", ""},
        {"-/\\*_ ", ""},         {"ÁBC.12", "ÁBC.12"},
    };
    TVeiculoCollectionItem veiculo;
    for (const auto& c : casos) {
        veiculo.SetPlaca(QString::fromUtf8(c.escrita));
        EXPECT_EQ(veiculo.Placa(), QString::fromUtf8(c.lida)) << c.escrita;
    }
    // Only the list's plate is cleaned; the vehicle registration keeps what it is given.
    TGravarVeiculo gravar;
    gravar.Placa = QStringLiteral("ABC-1234");
    EXPECT_EQ(gravar.Placa, "ABC-1234");
}

TEST(ModeloCIOT, ListsRaiseOutsideTheirItemsAndTakeAReplacement) {
    TCIOT ciot;
    TVeiculoCollection& veiculos = ciot.AdicionarOperacao().Veiculos();
    // On an empty list even index 0 is out of range.
    for (int i : {-1, 0})
        EXPECT_THROW(veiculos.Items(i), dfe::EFxException);
    // New and Add both append and return the new item, so the second call lands at index 1.
    veiculos.New().RNTRC = QStringLiteral("1");
    veiculos.Add().RNTRC = QStringLiteral("2");
    ASSERT_EQ(veiculos.Count(), 2);
    EXPECT_EQ(veiculos[1].RNTRC, "2");
    // Caught by hand rather than with EXPECT_THROW because the message is checked too: it must
    // quote the rejected index, here 2, one past the last of two items.
    try {
        veiculos.Items(2);
        ADD_FAILURE() << "no exception";
    } catch (const dfe::EFxException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Índice fora da lista (2)"));
    }
    auto outro = std::make_unique<TVeiculoCollectionItem>();
    outro->RNTRC = QStringLiteral("3");
    veiculos.SetItems(0, std::move(outro));
    EXPECT_EQ(veiculos[0].RNTRC, "3");
    EXPECT_THROW(veiculos.SetItems(5, std::make_unique<TVeiculoCollectionItem>()),
                 dfe::EFxException);
    // A null replacement is ignored and the current item stays, so a slot never ends up without an
    // object.
    veiculos.SetItems(0, nullptr);
    EXPECT_EQ(veiculos[0].RNTRC, "3");

    // Writing the property frees the held list and takes the given one.
    auto nova = std::make_unique<TVeiculoCollection>();
    nova->New().RNTRC = QStringLiteral("9");
    // The address is noted before the move empties nova; finding it again below proves the list
    // was adopted, not copied.
    TVeiculoCollection* dada = nova.get();
    // From here the veiculos reference points to a freed list, so the later checks ask the
    // operation for its list again.
    ciot.AdicionarOperacao().SetVeiculos(std::move(nova));
    EXPECT_EQ(&ciot.AdicionarOperacao().Veiculos(), dada);
    ASSERT_EQ(ciot.AdicionarOperacao().Veiculos().Count(), 1);
    EXPECT_EQ(ciot.AdicionarOperacao().Veiculos()[0].RNTRC, "9");
    // Unlike a null item, a null list takes effect: the operation then shows an empty list that
    // can still be read.
    ciot.AdicionarOperacao().SetVeiculos(nullptr);
    EXPECT_EQ(ciot.AdicionarOperacao().Veiculos().Count(), 0);

    TPessoaCollection& pessoas = ciot.AdicionarOperacao().ContratantesCargaFracionada();
    pessoas.New().NomeOuRazaoSocial = QStringLiteral("A");
    // A slot accepts a type derived from TPessoa and keeps it whole, as the cast below confirms.
    pessoas.SetItems(0, std::make_unique<TMotorista>());
    EXPECT_NE(dynamic_cast<TMotorista*>(&pessoas[0]), nullptr);
}

// Filled several levels deep, then freed: the sanitizer build reports anything left behind.
TEST(ModeloCIOT, ADeepModelAndAnswerAreFreedWhole) {
    // Held on the heap so that reset destroys the whole tree at a chosen point within the test.
    auto ciot = std::make_unique<TCIOT>();
    TAdicionarOperacao& op = ciot->AdicionarOperacao();
    for (int v = 0; v < 3; ++v) {
        TViagemCollectionItem& viagem = op.Viagens().New();
        viagem.DocumentoViagem = QStringLiteral("CTe %1").arg(v);
        for (int n = 0; n < 3; ++n) {
            TNotaFiscalCollectionItem& nota = viagem.NotasFiscais().New();
            nota.Remetente().Endereco().Rua = QStringLiteral("Rua %1").arg(n);
            nota.DiferencaDeFrete().MargemGanho().Valor = n;
            nota.Destinatario().InformacoesBancarias().Cartao().Numero = QStringLiteral("1");
        }
    }
    op.Pagamentos().New().InformacoesBancarias().Cartao().EmpresaNome = QStringLiteral("X");
    op.ContratantesCargaFracionada().New().Telefones().Fixo().DDD = 11;
    op.Rota().Pontos().New().CidadeNome = QStringLiteral("Campinas");
    op.Pedagio().Pracas().New().Nome = QStringLiteral("Praça");
    op.Postos().New().Endereco().CEP = QStringLiteral("13000-000");
    op.Quitacao().DescontoFaixas().New().Ate = 10;
    op.ColetaEntrega().New().Distancia = 5;
    ciot->EncerrarOperacao().RotasTacAgregado().New().QtdViagens = 2;
    ciot->EncerrarOperacao().OrigensDestinosTacAgregado().New();
    ciot->RegistrarPagamentoQuitacao().NotasFiscais().New().Consignatario().Rg =
        QStringLiteral("9");
    ciot->ConsultarTransportador().Placas().New().SetPlaca(QStringLiteral("AAA-0000"));
    ciot->Roterizar().Rota().Pontos().New();
    ciot->IncluirCartaoPortador().Portador().Endereco().Uf = QStringLiteral("SP");
    // The last note of the last trip was written with n = 2, which shows that the nine notes did
    // not share one sender.
    EXPECT_EQ(op.Viagens()[2].NotasFiscais()[2].Remetente().Endereco().Rua, "Rua 2");
    ciot.reset();

    auto ret = std::make_unique<TRetEnvio>();
    // The explicit length matches the eight characters of the literal, the size expected back
    // below.
    ret->PDF = QByteArray("%PDF-1.4", 8);
    ret->DocumentoViagem().New().Mensagem = QStringLiteral("1");
    ret->DocumentoPagamento().New().Mensagem = QStringLiteral("2");
    ret->TipoCarga().New().Descricao = tpTipoCarga::tpCargaGeral;
    ret->Postos().New().Endereco().Bairro = QStringLiteral("Centro");
    ret->Ufs().New().Sigla = QStringLiteral("PR");
    ret->Veiculos().New().NumeroEixos = 3;
    ret->Frete().Itens().New().Valor = 1.5;
    ret->Parcelas().New().Valor = 2;
    ret->Quitacao().DescontoFaixas().New().Percentual = 1;
    ret->Rota().Pontos().New().Km = 3;
    ret->Pedagio().Pracas().New().Km = 4;
    ret->Proprietario().Telefones().Celular().Numero = 999;
    ret->Motorista().Endereco().CEP = QStringLiteral("1");
    EXPECT_EQ(ret->PDF.size(), 8);
    ret.reset();
}

}  // namespace
}  // namespace transport::ciot
