// The e-Frete channel: the integration login, the mapping of a draft, the events and the query,
// the strict reading of the SOAP replies and the summary kept as evidence.
#include "transport/ciot/canais/core/canal_efrete.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "platform/base/erro.h"
#include "transport/ciot/canais/core/testing/canais_exemplo.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"

namespace transport {
namespace {

using namespace teste_canais;
using ciot::TFxCIOT;

// Encodes as LerSegredoArquivoEFrete does: two bytes per unit, without the terminator.
QByteArray Utf16(const QString& s) {
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// Kept as a separate copy of the text, so a change to the message in the channel makes these cases
// fail.
const char* kIncompleta = "A credencial eFrete precisa conter usuário e senha de integração.";

// Feeds stored bytes straight into LerCredencialEFrete through a fake reader. The rows sit on both
// sides of each limit: one final NUL passes and two fail, an added byte makes the length odd, and
// blank values fail although they are not empty.
TEST(CredencialEFrete, CasosDoSegredo) {
    struct {
        const char* nome;
        QString usuario;
        QByteArray segredo;
        const char* erro;
        const char* senha;
    } casos[] = {
        {"comum", "integrador", Utf16("Senha#1"), nullptr, "Senha#1"},
        {"NUL final tolerado", "integrador", Utf16(QString("Senha#1") + QChar(u'\0')), nullptr,
         "Senha#1"},
        {"tamanho ímpar", "integrador", Utf16("Senha#1") + 'x', kIncompleta, nullptr},
        {"NUL no meio", "integrador", Utf16(QString("Sen") + QChar(u'\0') + "ha"), kIncompleta,
         nullptr},
        {"dois NUL finais", "integrador", Utf16(QString("Senha") + QChar(u'\0') + QChar(u'\0')),
         kIncompleta, nullptr},
        {"usuário vazio", "", Utf16("Senha#1"), kIncompleta, nullptr},
        {"usuário em branco", "   ", Utf16("Senha#1"), kIncompleta, nullptr},
        {"senha vazia", "integrador", QByteArray(), kIncompleta, nullptr},
        {"senha em branco", "integrador", Utf16("  "), kIncompleta, nullptr},
    };
    // A row with a null erro expects success and then compares user and password; otherwise only
    // the message counts.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QString alvo;
        // Captures the target asked for, so the test can also see how the reference was turned
        // into a key.
        const auto ler = [&](const QString& a) {
            alvo = a;
            return TSegredoEFreteCIOT{c.usuario, c.segredo};
        };
        TCredencialEFreteCIOT lida;
        // The blanks around the reference must be gone from the target, in the refused rows too,
        // since the reader is called before the secret is judged.
        const std::string erro = Erro([&] { lida = LerCredencialEFrete(" conta-1 ", ler); });
        EXPECT_EQ(alvo, "MRL/CIOT/eFrete/H/conta-1");
        if (c.erro) {
            EXPECT_EQ(erro, c.erro);
        } else {
            // The text Erro gives when nothing was thrown.
            EXPECT_EQ(erro, "<aceito>");
            EXPECT_EQ(lida.Usuario, c.usuario);
            EXPECT_EQ(lida.Senha, c.senha);
        }
    }
    // The reader is an empty function on purpose. Were it called, the failure would be caught and
    // turned into the message about consulting the store, so this text proves the reference is
    // checked beforehand.
    EXPECT_EQ(Erro([] { LerCredencialEFrete("  ", {}); }),
              "Informe a referência da credencial eFrete na Central de Configurações.");
    // The dedicated exception leads to the advice to register the login.
    EXPECT_EQ(Erro([] {
                  LerCredencialEFrete("x", [](const QString& a) -> TSegredoEFreteCIOT {
                      throw ECredencialEFreteAusente(a);
                  });
              }),
              "Cadastre a credencial eFrete (usuário e senha de integração) no arquivo de "
              "credenciais do usuário.");
    // Any other exception gives the general message, and its own text "E/S" does not reach the
    // user.
    EXPECT_EQ(Erro([] {
                  LerCredencialEFrete("x", [](const QString&) -> TSegredoEFreteCIOT {
                      throw std::runtime_error("E/S");
                  });
              }),
              "O sistema não permitiu consultar a credencial eFrete. Confira o arquivo de "
              "credenciais do usuário.");
}

// Runs the real file reader together with the credential check, on a file in a temporary folder
// that disappears with the test.
TEST(CredencialEFrete, ArquivoDeSegredosDoUsuario) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/secrets.conf";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Includes a comment line, blanks around the equals sign, and a password with a blank and
    // accented letters, which must survive the way from the file's bytes through UTF-16 and back.
    f.write(
        "# integração eFrete\nMRL/CIOT/eFrete/H/conta-1.usuario = integrador\n"
        "MRL/CIOT/eFrete/H/conta-1.senha = S3nh@ çã\n");
    f.close();
    ::chmod(QFile::encodeName(arquivo).constData(), 0600);
    // Binds the temporary file; without the second argument the reader would go to the user's
    // default path.
    const auto ler = [&](const QString& alvo) { return LerSegredoArquivoEFrete(alvo, arquivo); };
    const TCredencialEFreteCIOT c = LerCredencialEFrete("conta-1", ler);
    EXPECT_EQ(c.Usuario, "integrador");
    EXPECT_EQ(c.Senha, "S3nh@ çã");
    // Neither entry exists for this account, so the outcome is "register it" and not "could not be
    // read".
    EXPECT_EQ(Erro([&] { LerCredencialEFrete("conta-2", ler); }),
              "Cadastre a credencial eFrete (usuário e senha de integração) no arquivo de "
              "credenciais do usuário.");
    // Others may read it: refused.
    ::chmod(QFile::encodeName(arquivo).constData(), 0644);
    // The same account that was read above now fails because of the file mode alone, and it is
    // reported as a store problem, not as a missing login.
    EXPECT_EQ(Erro([&] { LerCredencialEFrete("conta-1", ler); }),
              "O sistema não permitiu consultar a credencial eFrete. Confira o arquivo de "
              "credenciais do usuário.");
}

// One dependency is left out at a time, so each half of the constructor's condition is proved
// separately.
TEST(CanalCIOTEFrete, ExigeLeitorETransporte) {
    EXPECT_EQ(Erro([] {
                  TCanalCIOTEFrete(
                      {}, [](TFxCIOT&) { return QString(); }, Acesso());
              }),
              "O canal eFrete exige leitor de credencial e transporte.");
    EXPECT_EQ(Erro([] {
                  TCanalCIOTEFrete([](const QString&) { return TCredencialEFreteCIOT(); }, {},
                                   Acesso());
              }),
              "O canal eFrete exige leitor de credencial e transporte.");
}

// One way to spoil a valid attempt and the message it must cause. The change is applied to a fresh
// attempt per case, so cases do not affect each other.
struct TCasoEFrete {
    const char* nome;
    std::function<void(TTentativaCIOT&)> mudar;
    const char* erro;  // nullptr: prepared
};

// The event of the operation "123456789012" with what is given of its verifier, reason and
// integrator.
std::function<void(TTentativaCIOT&)> Evento(TAcaoEnvioCIOT acao, const char* verificador,
                                            const char* motivo = nullptr,
                                            const char* integrador = nullptr) {
    // Captures by value, which for the texts means the pointers; callers pass literals, which
    // outlive the returned function.
    return [=](TTentativaCIOT& t) {
        t.Acao = acao;
        t.CIOT = "123456789012";
        // A null argument leaves the value of the sample attempt in place, whereas an empty or
        // blank text would overwrite it. That is how a case chooses between "not given" and "given
        // blank".
        if (verificador)
            t.Verificador = verificador;
        if (motivo)
            t.Motivo = motivo;
        if (integrador)
            t.Integrador = integrador;
    };
}

// A channel reading the login of this user (password "s"); its sender counts the requests and
// answers nothing.
TCanalCIOTEFrete CanalContado(int& envios, const QString& usuario = "u") {
    // The counter is held by reference and must outlive the channel. The reader ignores the
    // reference it is given, so these tests need no secrets file.
    return TCanalCIOTEFrete(
        [usuario](const QString&) {
            return TCredencialEFreteCIOT{usuario, "s"};
        },
        [&envios](TFxCIOT&) {
            // Counts logins as well as requests, since both go through the same sender. The empty
            // reply would make a login fail, so no second send could follow it.
            ++envios;
            return QString();
        },
        Acesso());
}

// Every case must fail inside Preparar with the counter at zero. Where a draft has passed the
// mapping, the expected error is the one of the address lookup, which comes last in the
// constructor.
TEST(CanalCIOTEFrete, PreparoRecusadoAntesDeQualquerPedido) {
    const std::vector<TCasoEFrete> casos = {
        {"dois trechos", [](TTentativaCIOT& t) { t.Trechos = 2; },
         "A declaração eFrete exige um trecho, uma quitação e uma composição veicular."},
        {"composição", [](TTentativaCIOT& t) { t.Veiculos = 1; },
         "A declaração eFrete exige um trecho, uma quitação e uma composição veicular."},
        {"outro canal", [](TTentativaCIOT& t) { t.Canal = "ANTT"; },
         "A tentativa exige uma conta eFrete com credencial de homologação."},
        {"embalagem em outra caixa",
         [](TTentativaCIOT& t) { t.ComplementosEFrete.Embalagem = "caixa"; },
         "Selecione o tipo de embalagem da eFrete."},
        {"tipo de carga 13", [](TTentativaCIOT& t) { t.ComplementosEFrete.TipoCarga = "13"; },
         "Selecione o tipo de carga da eFrete."},
        {"tipo de carga 0", [](TTentativaCIOT& t) { t.ComplementosEFrete.TipoCarga = "0"; },
         "Selecione o tipo de carga da eFrete."},
        {"embalagem e carga",
         [](TTentativaCIOT& t) {
             // Both choices are missing, so the expected text holds both messages in the order of
             // the checks, joined by a line break.
             t.ComplementosEFrete.Embalagem = "";
             t.ComplementosEFrete.TipoCarga = "";
         },
         "Selecione o tipo de embalagem da eFrete.\r\nSelecione o tipo de carga da eFrete."},
        {"embalagem ignorada na fracionada",
         [](TTentativaCIOT& t) {
             // A fractioned load does not look at the packaging: "caixa", refused in a case above,
             // now gets past the mapping and stops only at the address lookup.
             t.Operacao.Modalidade = kModalidadeFracionadaCIOT;
             t.Operacao.ContratantesAdicionais = {"52998224725"};
             // The attempt's counter is set along with the draft's list, so the two agree on one
             // additional contractor.
             t.ContratantesAdicionais = 1;
             t.ComplementosEFrete.Embalagem = "caixa";
         },
         "Sessão \"CIOT_XX_H\", não encontrada no arquivo \"FxCIOTServicos\""},
        {"cancelamento sem motivo", Evento(TAcaoEnvioCIOT::aeCancelar, "1234"),
         "Informe o motivo do cancelamento."},
        {"encerramento sem peso", Evento(TAcaoEnvioCIOT::aeEncerrar, "1234"),
         "Informe o peso final do encerramento."},
        {"evento sem verificador", Evento(TAcaoEnvioCIOT::aeCancelar, nullptr, "x"),
         "Informe o integrador, o CIOT e o verificador do evento eFrete."},
        {"evento sem integrador", Evento(TAcaoEnvioCIOT::aeCancelar, "1234", "x", " "),
         "Informe o integrador, o CIOT e o verificador do evento eFrete."},
    };
    // A new counter, channel and attempt per case keep a failure from carrying over to the next.
    for (const TCasoEFrete& c : casos) {
        SCOPED_TRACE(c.nome);
        int envios = 0;
        TCanalCIOTEFrete canal = CanalContado(envios);
        TTentativaCIOT t = Tentativa(kCanalEFrete);
        c.mudar(t);
        // The texts are compared in full, because the message is what shows which check refused
        // the attempt.
        EXPECT_EQ(Erro([&] { canal.Preparar(t); }), c.erro);
        EXPECT_EQ(envios, 0);
    }
    // The reader returns a blank user without an error of its own, so the refusal must come from
    // the check in the transmission's constructor.
    int envios = 0;
    TCanalCIOTEFrete canal = CanalContado(envios, " ");
    EXPECT_EQ(Erro([&] { canal.Preparar(Tentativa(kCanalEFrete)); }),
              "A credencial de integração da eFrete está incompleta.");
}

// Calls the mapping directly and compares the component's fields with the sample draft, then
// repeats it for a fractioned load. Values the channel fixes itself, such as bank transfer,
// settlement and current account, are checked as well.
TEST(CanalCIOTEFrete, MapeamentoDaDeclaracao) {
    TTentativaCIOT t = Tentativa(kCanalEFrete);
    // Optional data the sample attempt is completed with, so that the distance, coordinates and
    // branch are seen to arrive in the request.
    t.Operacao.Distancia = Valor("120");
    t.Operacao.CoordenadasOrigem = {{true, -23.5}, {true, -46.6}};
    t.Operacao.CoordenadasDestino = {{true, -22.9}, {true, -43.1}};
    t.ComplementosEFrete.Filial = "11222333000262";
    TFxCIOT fx;
    MontarDeclaracaoEFrete(fx, t.Operacao, t.ComplementosEFrete);
    // The component was not configured by ConfigurarEFrete here, so this setting must come from
    // adding the contract.
    EXPECT_EQ(fx.Configuracoes().Geral().Integradora, ciot::TCIOTIntegradora::ieFrete);
    ciot::TCIOT& c = fx.Contratos().Items(0).CIOT();
    EXPECT_EQ(c.Integradora().Integradora, ciot::TCIOTIntegradora::ieFrete);
    EXPECT_EQ(c.Integradora().Operacao, ciot::TpOperacao::opAdicionar);
    EXPECT_EQ(c.Integradora().Integrador, "INTEGRADOR");
    // The token must still be empty after the mapping; AutenticarEEnviarEFrete refuses a request
    // that already has one.
    EXPECT_TRUE(c.Integradora().Token.isEmpty());
    ciot::TAdicionarOperacao& a = c.AdicionarOperacao();
    EXPECT_EQ(a.TipoViagem, ciot::TpTipoViagem::Padrao);
    EXPECT_EQ(a.TipoPagamento, ciot::TpTipoPagamento::TransferenciaBancaria);
    EXPECT_EQ(a.MatrizCNPJ, kDeclarante);
    EXPECT_EQ(a.FilialCNPJ, "11222333000262");
    EXPECT_EQ(a.IdOperacaoCliente, t.Referencia);
    EXPECT_EQ(a.CodigoNCMNaturezaCarga, 1);
    EXPECT_EQ(a.PesoCarga, 1000.0);
    // Guards the step from list position to enum: "Caixa" stands at index 5 and must become value
    // 6, teCaixa.
    EXPECT_EQ(a.TipoEmbalagem, ciot::tpTipoEmbalagem::teCaixa);
    EXPECT_EQ(a.CodigoTipoCarga, ciot::tpTipoCarga::tpCargaGeral);
    EXPECT_TRUE(a.ComposicaoVeicular);
    EXPECT_EQ(a.Contratante().CpfOuCnpj, "11444777000161");
    EXPECT_EQ(a.Contratado().CpfOuCnpj, kDeclarante);
    EXPECT_EQ(a.Contratado().RNTRC, "12345678");
    EXPECT_EQ(a.Destinatario().CpfOuCnpj, "52998224725");
    EXPECT_EQ(a.Motorista().CpfOuCnpj, "52998224725");
    EXPECT_EQ(a.Motorista().CNH, "12345678901");
    // The main plate and one implement. Index 1 holds the implement, which confirms that the main
    // vehicle is added before it.
    ASSERT_EQ(a.Veiculos().Count(), 2);
    EXPECT_EQ(a.Veiculos().Items(1).Placa(), "DEF4G56");
    const ciot::TViagemCollectionItem& v = a.Viagens().Items(0);
    EXPECT_EQ(v.DocumentoViagem, "DV1");
    EXPECT_EQ(v.DistanciaPercorrida, 120);
    // The first destination coordinate given above must come out as the latitude, not as the
    // longitude.
    EXPECT_EQ(v.LatitudeDestino, -22.9);
    // Freight and settlement have the same amount in the sample, so these three checks show that
    // the totals are filled but not which field each one came from.
    EXPECT_EQ(v.Valores().TotalOperacao, 1500.0);
    EXPECT_EQ(v.Valores().TotalViagem, 1500.0);
    EXPECT_EQ(v.Valores().TotalDeQuitacao, 1500.0);
    ASSERT_EQ(a.Pagamentos().Count(), 1);
    const ciot::TPagamentoCollectionItem& p = a.Pagamentos().Items(0);
    EXPECT_EQ(p.IdPagamentoCliente, "Q1");
    EXPECT_EQ(p.DataDeLiberacao, 46754);
    EXPECT_EQ(p.Valor, 1500.0);
    EXPECT_EQ(p.Categoria, ciot::TpTipoCategoriaPagamento::tcpQuitacao);
    // The same document as the trip's, since the payment settles that trip.
    EXPECT_EQ(p.Documento, "DV1");
    EXPECT_EQ(p.IndicadorPagamento, "0");
    EXPECT_EQ(p.CpfCnpjCreditado, kDeclarante);
    EXPECT_EQ(p.InformacoesBancarias().Conta, "12345");
    EXPECT_EQ(p.InformacoesBancarias().TipoConta, ciot::tpTipoConta::tcContaCorrente);
    // The writer keeps the layout's lengths: such alerts leave a complete request.
    const QString xml = fx.Contratos().Items(0).GerarXML();
    // Alerts are expected here, yet the XML is complete. This is why the transmission generates
    // the request without stopping on them.
    EXPECT_TRUE(xml.contains("AdicionarOperacaoTransporte"));
    EXPECT_FALSE(fx.Contratos().Items(0).Alertas().isEmpty());
    int envios = 0;
    TCanalCIOTEFrete canal = CanalContado(envios);
    EXPECT_EQ(Erro([&] { canal.Preparar(t); }),  // prepared up to the address lookup
              "Sessão \"CIOT_XX_H\", não encontrada no arquivo \"FxCIOTServicos\"");

    // A fractioned load: the additional contractors, no packaging.
    t.Operacao.Modalidade = kModalidadeFracionadaCIOT;
    // The same draft, changed to the other modality; the new component below holds just this
    // second request.
    t.Operacao.ContratantesAdicionais = {"52998224725"};
    // Not a name from the list. It must be neither refused nor sent, hence teIndefinido below.
    t.ComplementosEFrete.Embalagem = "qualquer";
    TFxCIOT fx2;
    MontarDeclaracaoEFrete(fx2, t.Operacao, t.ComplementosEFrete);
    ciot::TAdicionarOperacao& b = fx2.Contratos().Items(0).CIOT().AdicionarOperacao();
    EXPECT_EQ(b.TipoViagem, ciot::TpTipoViagem::Fracionado);
    EXPECT_EQ(b.TipoEmbalagem, ciot::tpTipoEmbalagem::teIndefinido);
    ASSERT_EQ(b.ContratantesCargaFracionada().Count(), 1);
    EXPECT_EQ(b.ContratantesCargaFracionada().Items(0).CpfOuCnpj, "52998224725");
}

// Covers building both events and the query, and the refusals of Consultar, which must happen
// without a single send.
TEST(CanalCIOTEFrete, EventosEConsulta) {
    TTentativaCIOT t = Tentativa(kCanalEFrete);
    t.Acao = TAcaoEnvioCIOT::aeEncerrar;
    t.CIOT = "123456789012";
    t.Verificador = "1234";
    // Written with a decimal comma; it has to arrive in the closing as the number 950.25.
    t.PesoFinal = Valor("950,25");
    TFxCIOT fx;
    MontarEventoEFrete(fx, t, "INTEGRADOR");
    ciot::TCIOT& c = fx.Contratos().Items(0).CIOT();
    EXPECT_EQ(c.Integradora().Operacao, ciot::TpOperacao::opEncerrar);
    // CIOT and verifier joined by the slash, the form sent to the service.
    EXPECT_EQ(c.EncerrarOperacao().CodigoIdentificacaoOperacao, "123456789012/1234");
    EXPECT_EQ(c.EncerrarOperacao().PesoCarga, 950.25);
    t.Acao = TAcaoEnvioCIOT::aeCancelar;
    // The blanks around the reason satisfy the check for blank text but must not be sent.
    t.Motivo = "  Desistência  ";
    TFxCIOT fx2;
    MontarEventoEFrete(fx2, t, "INTEGRADOR");
    EXPECT_EQ(fx2.Contratos().Items(0).CIOT().CancelarOperacao().Motivo, "Desistência");

    // The query by the client reference: checked before any login.
    int envios = 0;
    TCanalCIOTEFrete canal = CanalContado(envios);
    TTentativaCIOT d = Tentativa(kCanalEFrete);
    // One character above the limit of 30.
    d.Referencia = QString(31, u'A');
    EXPECT_EQ(Erro([&] { canal.Consultar(d); }),
              "Confira a matriz, o integrador e a referência original da operação eFrete.");
    // Back at the limit, so that the punctuated head office set next is the only thing left to
    // refuse.
    d.Referencia = QString(30, u'A');
    d.Matriz = "11.222.333/0001-81";
    EXPECT_EQ(Erro([&] { canal.Consultar(d); }),
              "Confira a matriz, o integrador e a referência original da operação eFrete.");
    EXPECT_EQ(envios, 0);
    // This attempt is still the cancellation from above. It gives a result with an explanation,
    // where the invalid queries before it threw.
    EXPECT_EQ(canal.Consultar(t).Mensagem,
              "A consulta pelo identificador do cliente não comprova o evento eFrete.");
    EXPECT_EQ(envios, 0);
    TFxCIOT fx3;
    // Limits that must pass: letters in the first 12 characters of the head office, and a
    // reference of exactly 30.
    MontarConsultaEFrete(fx3, "12ABC34501DE35", "INT", QString(30, u'B'));
    ciot::TCIOT& q = fx3.Contratos().Items(0).CIOT();
    EXPECT_EQ(q.Integradora().Operacao, ciot::TpOperacao::opObterCodigoIOT);
    EXPECT_EQ(q.ObterCodigoOperacaoTransporte().MatrizCNPJ, "12ABC34501DE35");
    EXPECT_EQ(q.ObterCodigoOperacaoTransporte().IdOperacaoCliente, QString(30, u'B'));
}

// Wraps a result in the envelope as the reader expects it: the operation's name plus "Response",
// and inside it the name plus "Result". The result is inserted as it stands, so the cases must
// pass well-formed XML.
QString Resposta(const QString& operacao, const QString& resultado) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
           operacao + "Response xmlns=\"http://schemas.ipc.adm.br/efrete/pefV2/\"><" + operacao +
           "Result>" + resultado + "</" + operacao + "Result></" + operacao +
           "Response></soap:Body></soap:Envelope>";
}

// Keeps the action asked for apart from the operation named in the reply, so that a case can make
// them disagree. The protocol is compared only when a confirmation is expected.
struct TCasoRetornoEFrete {
    const char* nome;
    TAcaoEnvioCIOT acao;
    bool consulta;
    const char* operacao;
    const char* resultado;
    bool confirmado;
    const char* protocolo;
};

// Pairs of cases differ in one point to show what each kind of reply needs. A declaration without
// a protocol is confirmed, while a closing without one is not, nor is a cancellation without a
// date. An 11-digit CIOT, a false Sucesso or the wrapper of another operation also leaves the
// result open.
TEST(CanalCIOTEFrete, LeituraDoRetorno) {
    // Short names keep the table below readable.
    const auto D = TAcaoEnvioCIOT::aeDeclarar;
    const auto C = TAcaoEnvioCIOT::aeCancelar;
    const auto E = TAcaoEnvioCIOT::aeEncerrar;
    const std::vector<TCasoRetornoEFrete> casos = {
        {"com barra", D, false, "AdicionarOperacaoTransporte",
         "<Sucesso>true</Sucesso><Protocolo>P1</Protocolo><CodigoIdentificacaoOperacao>"
         "123456789012/1234</CodigoIdentificacaoOperacao>",
         true, "P1"},
        {"sem barra, Sucesso em maiúsculas", D, false, "AdicionarOperacaoTransporte",
         "<Sucesso>TRUE</Sucesso><ProtocoloServico>PS</ProtocoloServico>"
         "<CodigoIdentificacaoOperacao>1234567890121234</CodigoIdentificacaoOperacao>",
         true, "PS"},
        {"declaração sem protocolo", D, false, "AdicionarOperacaoTransporte",
         "<Sucesso>True</Sucesso><CodigoIdentificacaoOperacao>123456789012/1234"
         "</CodigoIdentificacaoOperacao>",
         true, ""},
        {"sem sucesso", D, false, "AdicionarOperacaoTransporte",
         "<Sucesso>false</Sucesso><CodigoIdentificacaoOperacao>123456789012/1234"
         "</CodigoIdentificacaoOperacao>",
         false, ""},
        {"código curto", D, false, "AdicionarOperacaoTransporte",
         "<Sucesso>true</Sucesso><CodigoIdentificacaoOperacao>12345678901/1234"
         "</CodigoIdentificacaoOperacao>",
         false, ""},
        {"outra operação", D, false, "CancelarOperacaoTransporte",
         "<Sucesso>true</Sucesso><CodigoIdentificacaoOperacao>123456789012/1234"
         "</CodigoIdentificacaoOperacao>",
         false, ""},
        {"consulta", D, true, "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente",
         "<Sucesso>true</Sucesso><CodigoIdentificacaoOperacao>123456789012/1234"
         "</CodigoIdentificacaoOperacao>",
         true, ""},
        {"cancelamento com data", C, false, "CancelarOperacaoTransporte",
         "<Sucesso>true</Sucesso><Protocolo>PC</Protocolo><Data>2027-01-01T10:30:00</Data>"
         "<CodigoIdentificacaoOperacao>123456789012/1234</CodigoIdentificacaoOperacao>",
         true, "PC"},
        {"cancelamento sem data", C, false, "CancelarOperacaoTransporte",
         "<Sucesso>true</Sucesso><Protocolo>PC</Protocolo>"
         "<CodigoIdentificacaoOperacao>123456789012/1234</CodigoIdentificacaoOperacao>",
         false, ""},
        {"encerramento sem protocolo", E, false, "EncerrarOperacaoTransporte",
         "<Sucesso>true</Sucesso><Data>2027-01-01T10:30:00</Data>"
         "<CodigoIdentificacaoOperacao>123456789012/1234</CodigoIdentificacaoOperacao>",
         false, ""},
        {"consulta de evento", E, true, "EncerrarOperacaoTransporte",
         "<Sucesso>true</Sucesso><Protocolo>PC</Protocolo><Data>2027-01-01T10:30:00</Data>"
         "<CodigoIdentificacaoOperacao>123456789012/1234</CodigoIdentificacaoOperacao>",
         false, ""},
    };
    for (const TCasoRetornoEFrete& c : casos) {
        SCOPED_TRACE(c.nome);
        // The queried event carries a complete and successful reply, so its refusal can only come
        // from the combination of query and event.
        const TRetornoCIOT r =
            InterpretarRetornoEFrete(Resposta(c.operacao, c.resultado), c.consulta, c.acao);
        EXPECT_NE(r.Estado, TEstadoRetornoCIOT::rcRejeitado);  // e-Frete never rejects
        // Compared as a yes or no, because an unconfirmed reply has no state of its own that this
        // test relies on.
        EXPECT_EQ(r.Estado == TEstadoRetornoCIOT::rcConfirmado, c.confirmado);
        EXPECT_TRUE(r.Evidencia.isEmpty());  // the raw reply is never kept
        // Both forms of the code, with and without the slash, must split into the same CIOT and
        // verifier.
        if (c.confirmado) {
            EXPECT_EQ(r.CIOT, "123456789012");
            EXPECT_EQ(r.Verificador, "1234");
            EXPECT_EQ(r.Protocolo, c.protocolo);
            EXPECT_EQ(r.Mensagem, c.acao == D ? "A eFrete retornou o identificador da operação."
                                              : "A eFrete confirmou o evento.");
        } else {
            // One text for all failures; the result does not say which check stopped the reading.
            EXPECT_EQ(r.Mensagem, "A eFrete não retornou uma confirmação verificável.");
        }
    }
}

// Compares the whole JSON text, so the order of the pairs and the absence of blanks are part of
// what is fixed here.
TEST(CanalCIOTEFrete, ResumoDaEvidencia) {
    TRetornoCIOT r;
    r.CIOT = "123456789012";
    r.Verificador = "1234";
    // The quotation mark must come out escaped, otherwise the summary would not be valid JSON.
    r.Protocolo = "P\"1";
    // No event date is set, so the "data" pair must be missing entirely, and consulta must appear
    // as a JSON boolean, not as text.
    EXPECT_EQ(ResumoEvidenciaEFrete(TAcaoEnvioCIOT::aeDeclarar, "REF", true, r),
              R"({"acao":"DECLARAR","referencia":"REF","consulta":true,"ciot":"123456789012",)"
              R"("verificador":"1234","protocolo":"P\"1"})");
    // With a date, the pair enters between the action and the reference. The expected text shows
    // the same clock time, 10:30:05, with milliseconds and the Z suffix.
    r.DataEvento =
        platform::base::DateTimeToTDateTime(QDateTime(QDate(2027, 1, 1), QTime(10, 30, 5)));
    EXPECT_EQ(ResumoEvidenciaEFrete(TAcaoEnvioCIOT::aeEncerrar, "1234567890121234", false, r),
              R"({"acao":"ENCERRAR","data":"2027-01-01T10:30:05.000Z",)"
              R"("referencia":"1234567890121234","consulta":false,"ciot":"123456789012",)"
              R"("verificador":"1234","protocolo":"P\"1"})");
}

// Fixes the order as well as the names: the position decides the enum value sent, so a list sorted
// for display would fail here.
TEST(CanalCIOTEFrete, EmbalagensDaTela) {
    EXPECT_EQ(ListarEmbalagensEFrete(),
              QStringList({"Bigbag", "Pallet", "Granel", "Container", "Saco", "Caixa", "Unitario",
                           "Fardo", "Tanque"}));
}

}  // namespace
}  // namespace transport
