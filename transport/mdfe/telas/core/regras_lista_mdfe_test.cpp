// The MDF-e list's rules: the command table over situation, key, unloading places, documents,
// units and rights; the number search and the period; the hours to the cancellation deadline;
// the file name of a saved XML.
#include "transport/mdfe/telas/core/regras_lista_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/testing/erro_transporte_teste.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace transport {
namespace {

using C = TComandoMDFe;
namespace t = textos_lista_mdfe;

// The starting point of the tests is a selected row with all rights, no register tab open and
// every count at zero. Each test then changes only what it examines.
TEstadoListaMDFe Estado(const char* situacao, const char* chave = "") {
    TEstadoListaMDFe e;
    e.Selecionado = true;
    e.Situacao = QString::fromLatin1(situacao);
    e.Chave = QString::fromLatin1(chave);
    e.DireitoIncluir = e.DireitoEditar = e.DireitoExcluir = true;
    return e;
}

// Runs the call and gives the message of the std::invalid_argument it throws; the tests below read
// an empty text as no refusal.
QString Erro(const std::function<void()>& f) {
    return ::transport::teste::Erro<std::invalid_argument>(f);
}

TEST(RegrasListaMDFe, TheCommandsFollowTheSituationAndTheStoredKey) {
    // These commands depend on the situation, the key or both. Documents and units are left to the
    // next test, because they also need counts above zero.
    const C todos[] = {C::Editar,   C::Excluir,    C::Seguros,  C::Enviar,   C::Encerrar,
                       C::Cancelar, C::Visualizar, C::Imprimir, C::GerarPDF, C::SalvarXML};
    struct Caso {
        const char* situacao;
        const char* chave;
        std::vector<C> habilitados;
    };
    // The second row shows that blanks around the situation and in the key do not count. The key
    // "x" is enough elsewhere, because the command rules ask only whether a key is there and not
    // what shape it has.
    const Caso casos[] = {
        {"A", "", {C::Editar, C::Excluir, C::Seguros, C::Enviar}},
        {" A ", "   ", {C::Editar, C::Excluir, C::Seguros, C::Enviar}},
        // An open manifest with a stored key waits for the situation query.
        {"A", "35270111222333000181580010000000011123456780", {}},
        {"E",
         "x",
         {C::Encerrar, C::Cancelar, C::Visualizar, C::Imprimir, C::GerarPDF, C::SalvarXML}},
        {"F", "x", {C::Visualizar, C::Imprimir, C::GerarPDF, C::SalvarXML}},
        {"C", "x", {C::Visualizar}},
        {"D", "x", {}},
    };
    for (const Caso& c : casos) {
        const TEstadoListaMDFe e = Estado(c.situacao, c.chave);
        for (const C comando : todos) {
            // The expectation works both ways: a command outside the row's list must be disabled,
            // so one enabled too widely fails as well.
            const bool esperado = std::find(c.habilitados.begin(), c.habilitados.end(), comando) !=
                                  c.habilitados.end();
            EXPECT_EQ(ComandoMDFeHabilitado(comando, e), esperado)
                << c.situacao << " " << static_cast<int>(comando);
        }
        // With a row selected and the rights given, these four ignore both situation and key.
        for (const C sempre : {C::Novo, C::Clonar, C::Consultar, C::Atualizar})
            EXPECT_TRUE(ComandoMDFeHabilitado(sempre, e)) << c.situacao;
    }
}

TEST(RegrasListaMDFe, DocumentsAndUnitsNeedTheRowsBeneath) {
    // The counts are raised one at a time, and each step opens one command while the next level
    // down stays closed.
    TEstadoListaMDFe e = Estado("A");
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Documentos, e));
    e.Descarregamentos = 1;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::Documentos, e));
    EXPECT_FALSE(ComandoMDFeHabilitado(C::UnidadesTransporte, e));
    // With no CT-e in the place, the NF-e count opens the transport units and the NF-e units
    // decide on the cargo.
    e.NFeLocal = 2;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::UnidadesTransporte, e));
    EXPECT_FALSE(ComandoMDFeHabilitado(C::UnidadesCarga, e));
    e.UnidadesNFe = 1;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::UnidadesCarga, e));
    // The CT-e of the place come first: without units of the current CT-e, no cargo units.
    e.CTeLocal = 1;
    // UnidadesNFe is still 1 here, but it stopped counting as soon as the place got a CT-e.
    EXPECT_FALSE(ComandoMDFeHabilitado(C::UnidadesCarga, e));
    e.UnidadesCTe = 1;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::UnidadesCarga, e));
    // Only an editable manifest.
    e.Chave = QStringLiteral("35270111222333000181580010000000011123456780");
    // All the counts are still above zero, so the stored key alone closes the three commands.
    for (const C c : {C::Documentos, C::UnidadesTransporte, C::UnidadesCarga})
        EXPECT_FALSE(ComandoMDFeHabilitado(c, e));
}

TEST(RegrasListaMDFe, EveryCommandThatChangesAManifestNeedsItsRight) {
    TEstadoListaMDFe aberto = Estado("A");
    // The counts are filled so that only the missing rights can disable the document and unit
    // commands below.
    aberto.Descarregamentos = aberto.CTeLocal = aberto.UnidadesCTe = 1;
    TEstadoListaMDFe autorizado = Estado("E", "x");
    // The loop takes pointers so that it changes the two states themselves and not copies.
    for (TEstadoListaMDFe* e : {&aberto, &autorizado})
        e->DireitoIncluir = e->DireitoEditar = e->DireitoExcluir = false;
    for (const C c : {C::Novo, C::Editar, C::Excluir, C::Clonar, C::Documentos,
                      C::UnidadesTransporte, C::UnidadesCarga, C::Seguros, C::Enviar})
        EXPECT_FALSE(ComandoMDFeHabilitado(c, aberto)) << static_cast<int>(c);
    for (const C c : {C::Encerrar, C::Cancelar})
        EXPECT_FALSE(ComandoMDFeHabilitado(c, autorizado)) << static_cast<int>(c);
    // Reading needs only the list.
    for (const C c :
         {C::Visualizar, C::Imprimir, C::GerarPDF, C::SalvarXML, C::Consultar, C::Atualizar})
        EXPECT_TRUE(ComandoMDFeHabilitado(c, autorizado)) << static_cast<int>(c);
    // Each right opens only its own commands.
    aberto.DireitoExcluir = true;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::Excluir, aberto));
    // Sending goes by the right to edit, so neither the right to delete nor, further down, the
    // right to include opens it or the editor.
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Enviar, aberto));
    aberto.DireitoIncluir = true;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::Clonar, aberto));
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Editar, aberto));
    // A register tab open in the list, or no row, leaves only what needs no row.
    TEstadoListaMDFe ocupado = Estado("E", "x");
    // The state keeps all its rights and a situation that admits cancelling, so the refusals come
    // from Livre alone.
    ocupado.Livre = false;
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Cancelar, ocupado));
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Novo, ocupado));
    // A default state has no row selected. Novo needs only its right, while Clonar and Consultar
    // also need a row.
    TEstadoListaMDFe vazio;
    vazio.DireitoIncluir = vazio.DireitoEditar = true;
    EXPECT_TRUE(ComandoMDFeHabilitado(C::Novo, vazio));
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Clonar, vazio));
    EXPECT_FALSE(ComandoMDFeHabilitado(C::Consultar, vazio));
}

TEST(RegrasListaMDFe, TheSearchTakesOnlyAPositiveNumberAndThePeriodMustAscend) {
    // An empty or blank search is not an error: it gives 0, a value no valid number can take.
    EXPECT_EQ(NumeroBuscaMDFe(QString()), 0);
    EXPECT_EQ(NumeroBuscaMDFe(QStringLiteral("  ")), 0);
    EXPECT_EQ(NumeroBuscaMDFe(QStringLiteral(" 12 ")), 12);
    // "0" and "-3" are not positive, "+4" has a sign that toInt alone would accept, "12a" and "1
    // 2" hold characters that are not digits, and the last exceeds the range of int.
    for (const char* invalido : {"0", "-3", "12a", "+4", "1 2", "99999999999"})
        EXPECT_EQ(Erro([&] { NumeroBuscaMDFe(QString::fromLatin1(invalido)); }), t::kNumeroInvalido)
            << invalido;
    const QDate hoje(2027, 1, 1);
    // A period of a single day is valid, since only a start after the end is refused.
    EXPECT_TRUE(Erro([&] { ConferirPeriodoMDFe(hoje, hoje); }).isEmpty());
    EXPECT_EQ(Erro([&] { ConferirPeriodoMDFe(hoje.addDays(1), hoje); }), t::kPeriodoInvalido);
    // A null start sorts before any date, so only the validity test can refuse it.
    EXPECT_EQ(Erro([&] { ConferirPeriodoMDFe(QDate(), hoje); }), t::kPeriodoInvalido);
    EXPECT_EQ(InicioPeriodoMDFe(hoje), QDateTime(hoje, QTime(0, 0)));
    // The end bound falls on the next day, so the last day is included up to its final instant.
    EXPECT_EQ(FimPeriodoMDFe(hoje), QDateTime(QDate(2027, 1, 2), QTime(0, 0)));
}

TEST(RegrasListaMDFe, TheDeadlineQuestionComesAtTwentyFourWholeHours) {
    const QDateTime protocolo(QDate(2026, 12, 31), QTime(8, 30, 15));
    // One minute short of a day is 86340 seconds, which truncates to 23 and asks nothing; a full
    // 86400 seconds gives 24 and brings up the question.
    EXPECT_EQ(HorasDesdeProtocoloMDFe(protocolo, protocolo.addSecs(23 * 3600 + 59 * 60)), 23);
    EXPECT_TRUE(PerguntaPrazoCancelamentoMDFe(protocolo, 23).isEmpty());
    EXPECT_EQ(HorasDesdeProtocoloMDFe(protocolo, protocolo.addSecs(24 * 3600)), 24);
    // A clock behind the protocol counts the same distance.
    EXPECT_EQ(HorasDesdeProtocoloMDFe(protocolo, protocolo.addSecs(-30 * 3600)), 30);
    EXPECT_EQ(HorasDesdeProtocoloMDFe(QDateTime(), protocolo), 0);
    // The whole text is compared, CRLF breaks included, with the protocol time shown to the second
    // and the hours as passed in.
    EXPECT_EQ(PerguntaPrazoCancelamentoMDFe(protocolo, 24),
              QString::fromUtf8(
                  "O prazo de cancelamento do MDF-e não pode exceder 24 horas da data do protocolo "
                  "de autorização.\r\nData/Hora do protocolo de autorização: 31/12/2026 08:30:15"
                  "\r\nPrazo decorrido: 24 hora(s).\r\n\r\nO cancelamento após o prazo "
                  "regulamentar pode resultar em multa, deseja continuar mesmo assim?"));
}

TEST(RegrasListaMDFe, OnlyAKeyOfTheAccessKeyShapeNamesAFile) {
    // The sample has the 44 digits of an access key. The blanks added around it must not reach the
    // file name.
    const QString chave = QStringLiteral("35270111222333000181580010000000011123456780");
    EXPECT_EQ(NomeArquivoXMLMDFe(QStringLiteral(" ") + chave + QStringLiteral(" ")),
              chave + QStringLiteral("-procMDFe.xml"));
    // The last text has the full 44 characters with a slash in place of the final digit, so only
    // the digit check can refuse it; chave.left(43) fails on length alone.
    for (const QString& ruim :
         {QString(), chave.left(43), QStringLiteral("../../../../etc/passwd000000000000000000000"),
          QStringLiteral("3527011122233300018158001000000001112345678/")})
        EXPECT_TRUE(NomeArquivoXMLMDFe(ruim).isEmpty()) << ruim.toStdString();
    EXPECT_EQ(TipoDocumentoEmitenteMDFe(0), TTipoDocumentoMDFe::mdCTe);
    EXPECT_EQ(TipoDocumentoEmitenteMDFe(1), TTipoDocumentoMDFe::mdNFe);
    // An emitter type other than 0 or 1 gives no kind at all, so callers must test the result
    // before using it.
    EXPECT_FALSE(TipoDocumentoEmitenteMDFe(2).has_value());
}

}  // namespace
}  // namespace transport
