/*
 * Checks the municipal parameter query against a fake HTTP service, from the component's public
 * call down to the recorded request and the resulting lines. One test pins the path asked for each
 * kind of parameter and the input that is refused before a request. The other feeds sample replies
 * and compares the joined lines exactly, so a change of label, order or date format shows up here.
 * The fixture base provides the component c_ and the server srv_; a route must be set before the
 * query that uses it.
 */
#include <gtest/gtest.h>

#include "nfse/library/model/core/nfse_exception.h"
#include "nfse/library/national/core/provedor_padrao_nacional.h"
#include "nfse/library/national/core/testing/emissao_nacional_teste.h"

namespace nfse::library {
namespace {

using testing::RespostaNacional;

// Sets only the body; the other fields keep the defaults of RespostaNacional.
RespostaNacional Json(const QByteArray& corpo) {
    RespostaNacional r;
    r.corpo = corpo;
    return r;
}

// Adds a query with fixed arguments to the shared fixture, so the cases differ only by kind and
// benefit number.
class ParametrosNacional : public teste::EmissaoNacional {
protected:
    // The returned reference is to the response the component holds, not to a copy, so check it
    // before the next query. The null QTime makes the competence midnight of 15 March 2025, which
    // the paths show as 03-15-2025.
    TNFSeConsultarParamResponse& Consultar(TParamMunic tipo, const QString& beneficio = "B12") {
        c_.ConsultarParametros(
            tipo, QStringLiteral("010101001"),
            platform::base::DateTimeToTDateTime(QDateTime(QDate(2025, 3, 15), QTime())), beneficio,
            3550308);
        return c_.WebService().ConsultarParam();
    }
};

TEST_F(ParametrosNacional, EachKindAsksItsPath) {
    // One pattern answers all six kinds, so only the recorded path tells them apart.
    srv_->Rotear("GET", "/parametrizacao/.*", Json(R"({"mensagem":"ok"})"));
    const struct {
        TParamMunic tipo;
        const char* caminho;
    } casos[] = {
        {TParamMunic::pmAliquota, "/parametrizacao/3550308/01.01.01.001/03-15-2025/aliquota"},
        {TParamMunic::pmHistoricoAliquota,
         "/parametrizacao/3550308/01.01.01.001/historicoaliquotas"},
        {TParamMunic::pmConvenio, "/parametrizacao/3550308/convenio"},
        {TParamMunic::pmRegimesEspeciais,
         "/parametrizacao/3550308/01.01.01.001/03-15-2025/regimes_especiais"},
        {TParamMunic::pmRetencoes, "/parametrizacao/3550308/03-15-2025/retencoes"},
        {TParamMunic::pmBeneficios, "/parametrizacao/3550308/B12/03-15-2025/beneficio"},
    };
    for (const auto& caso : casos) {
        TNFSeConsultarParamResponse& r = Consultar(caso.tipo);
        EXPECT_TRUE(r.Sucesso) << Codigos(r.Erros()).toStdString();
        // The last recorded request is the one this iteration made.
        EXPECT_EQ(srv_->Pedidos().back().path, caso.caminho);
        EXPECT_EQ(srv_->Pedidos().back().metodo, "GET");
        EXPECT_EQ(r.Parametros, QStringList{"Mensagem: ok"});
    }
    // The count is taken before the refused queries, so the last check can show that neither of
    // them reached the service.
    const size_t antes = srv_->Pedidos().size();
    // The dots and the slash fail the letters-and-digits pattern, so the number never becomes part
    // of a path.
    EXPECT_THROW(Consultar(TParamMunic::pmBeneficios, "../x"), EFxNFSeException);
    c_.Configuracoes().Geral().SetCodigoMunicipio(0);
    // 355030 has six digits and falls below the accepted range.
    EXPECT_THROW(c_.ConsultarParametros(TParamMunic::pmConvenio, QString(), 0, QString(), 355030),
                 EFxNFSeException);
    EXPECT_EQ(srv_->Pedidos().size(), antes);
}

TEST_F(ParametrosNacional, TheRepliesBecomeLines) {
    // Covers both kinds of number (2.5 and 3), a null end date, a start with a time of day, and a
    // second service code whose rate must not appear in the lines.
    srv_->Rotear("GET", ".*/aliquota",
                 Json(R"({"mensagem":"Aliquotas","dataHoraProcessamento":"15/03/2025 10:20:30",
                 "aliquotas":{"01.01.01.001":[
                   {"Incidencia":"Local","Aliq":2.5,"DtIni":"2025-01-01T00:00:00","DtFim":null},
                   {"Incidencia":"Local","Aliq":3,"DtIni":"2024-01-01T08:30:00",
                    "DtFim":"2024-12-31T00:00:00"}],
                  "99.99.99.999":[{"Incidencia":"X"}]}})"));
    TNFSeConsultarParamResponse& a = Consultar(TParamMunic::pmAliquota);
    ASSERT_TRUE(a.Sucesso) << Codigos(a.Erros()).toStdString();
    // The processing time arrives as day/month/year here, unlike the ISO dates of the rates.
    EXPECT_EQ(platform::base::TDateTimeToDateTime(a.Data),
              QDateTime(QDate(2025, 3, 15), QTime(10, 20, 30)));
    EXPECT_EQ(a.Parametros.join('\n'),
              "Mensagem: Aliquotas\nInsidencia: Local\nAlíquota: 2.5\nData Inicial: 01/01/2025\n"
              "Data Final: \nInsidencia: Local\nAlíquota: 3\nData Inicial: 01/01/2024 08:30:00\n"
              "Data Final: 31/12/2024");

    // The flags come as a number and as a string on purpose: 1 and "1" must both read as yes.
    srv_->Rotear("GET", ".*/convenio", Json(R"({"mensagem":"Convenio","parametrosConvenio":{
                   "aderenteAmbienteNacional":1,"aderenteEmissorNacional":"1","aderenteMAN":0,
                   "origCad":2,"permiteAproveitametoDeCreditos":true}})"));
    EXPECT_EQ(Consultar(TParamMunic::pmConvenio).Parametros.join('\n'),
              "Mensagem: Convenio\nAderente ao Ambiente Nacional: 1 - Sim\n"
              "Aderente ao Emissor Nacional: 1 - Sim\nAderente ao MAN: 0 - Não\norig Cad: 2\n"
              "Permite Aproveitameto de Créditos: true");

    // Holds both withholding sections, an open period and an empty history. The empty history must
    // add no lines after "Inscrição".
    srv_->Rotear("GET", ".*/retencoes", Json(R"({"mensagem":"Retencoes","retencoes":{
          "artigoSexto":{"habilitado":"S","historico":[
            {"dataInicioVigencia":"2023-01-01T00:00:00","dataFimVigencia":"2023-06-30T00:00:00"}]},
          "retencoesMunicipais":[{"descricao":"Construcao","dataInicioVigencia":"2024-02-01T00:00:00",
            "dataFimVigencia":null,
            "servicos":[{"codigoCompleto":"070201","historico":[
              {"dataInicioVigencia":"2024-02-01T00:00:00","dataFimVigencia":null}]}],
            "respTrib":[{"tpInsc":1,"insc":"12345678000195","historico":[]}]}]}})"));
    EXPECT_EQ(Consultar(TParamMunic::pmRetencoes).Parametros.join('\n'),
              "Mensagem: Retencoes\nHabilitado: S\nData Inicial: 01/01/2023\n"
              "Data Final: 30/06/2023\nDescrição: Construcao\nData Inicial: 01/02/2024\n"
              "Data Final: \nCódigo: 070201\nData Inicial: 01/02/2024\nData Final: \n"
              "Tipo Inscrição: 1\nInscrição: 12345678000195");

    // An error object in place of parameters makes the query fail with the service's own code and
    // text.
    srv_->Rotear("GET", ".*/regimes_especiais",
                 Json(R"({"erro":{"codigo":"E404","descricao":"Sem regimes"}})"));
    TNFSeConsultarParamResponse& e = Consultar(TParamMunic::pmRegimesEspeciais);
    EXPECT_FALSE(e.Sucesso);
    EXPECT_EQ(Codigos(e.Erros()), "E404|Sem regimes");
}

}  // namespace
}  // namespace nfse::library
