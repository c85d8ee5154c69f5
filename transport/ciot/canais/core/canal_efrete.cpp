/*
 * Turns a CIOT attempt into e-Frete requests and reads the replies back into a TRetornoCIOT.
 * TCanalCIOTEFrete::Preparar builds and checks a declaration or event inside a TTransmissaoEFrete
 * without sending anything; Transmitir sends it later. Consultar builds its query and sends it in
 * the same call. Both paths end in TransmitirPedidoEFrete, which logs in, sends, interprets the
 * reply and adds the evidence. The shared state is the TFxCIOT component: it must be configured,
 * then hold exactly one contract with no token, and it is emptied once a send is tried, so a
 * prepared request serves one transmission.
 */
#include "transport/ciot/canais/core/canal_efrete.h"

#include "dfe/fields/core/leitor.h"
#include "platform/base/excecoes.h"
#include "platform/fxutil/json.h"
#include "platform/os/installation_secrets.h"
#include "transport/ciot/library/core/contratos.h"
#include "transport/ciot/library/core/fx_ciot.h"
#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/operacao/core/regras_declaracao_ciot.h"

namespace transport {

using namespace transport::ciot;
using platform::base::EArgumentException;
using platform::base::EInvalidOpException;

namespace {

// Shared by the two completeness checks of LerCredencialEFrete, before and after the bytes become
// text, so a caller sees the same message for both.
const QString kCredencialIncompleta =
    QStringLiteral("A credencial eFrete precisa conter usuário e senha de integração.");

// The order matters: MontarDeclaracaoEFrete casts the position plus one to tpTipoEmbalagem, so
// "Caixa" at index 5 becomes 6. Inserting or reordering names here without following the enum
// sends the wrong packaging. The same list feeds the screen through ListarEmbalagensEFrete.
const QStringList& Embalagens() {
    static const QStringList lista = {
        QStringLiteral("Bigbag"),    QStringLiteral("Pallet"), QStringLiteral("Granel"),
        QStringLiteral("Container"), QStringLiteral("Saco"),   QStringLiteral("Caixa"),
        QStringLiteral("Unitario"),  QStringLiteral("Fardo"),  QStringLiteral("Tanque")};
    return lista;
}

// Common start of the login, declaration, event and query contracts. The returned reference points
// into the component, so it is good only while the contract stays in fx.
TContrato& NovoContrato(TFxCIOT& fx, TpOperacao operacao, const QString& integrador) {
    TContrato& c = NovoContratoOperadorCIOT(fx, TCIOTIntegradora::ieFrete, operacao);
    c.CIOT().Integradora().Integrador = integrador;
    return c;
}

// Gives the session token of a login reply, or an empty string when the wrapper is missing,
// Sucesso is not "true" or Token is blank. The caller takes empty as a failed login, so no
// separate error comes from here.
QString ExtrairTokenEFrete(const QString& resposta) {
    dfe::TLeitor l;
    l.Arquivo = resposta;
    // The reader narrows to the response element and then to the result inside it; the rCampo
    // calls below depend on both extractions having run in this order.
    if (l.rExtrai(1, QStringLiteral("LoginResponse")).isEmpty() ||
        l.rExtrai(2, QStringLiteral("LoginResult")).isEmpty())
        return {};
    // Compared without case, so "True" and "TRUE" pass; an absent or empty element counts as
    // failure.
    if (l.rCampo(dfe::TFxTipoCampo::tcStr, QStringLiteral("Sucesso"))
            .toString()
            .trimmed()
            .compare(QStringLiteral("true"), Qt::CaseInsensitive) != 0)
        return {};
    return l.rCampo(dfe::TFxTipoCampo::tcStr, QStringLiteral("Token")).toString().trimmed();
}

// The component's contracts are cleared and its token dropped, whatever happened.
struct TLimparContratos {
    // A reference, so the guard must be declared after the component it empties and die before it.
    TFxCIOT& fx;
    ~TLimparContratos() { fx.Contratos().Clear(); }
};

}  // namespace

// The environment letter is fixed in the target, which matches ConfigurarEFrete accepting only
// "H". The suffixes ".usuario" and ".senha" are added by the file reader.
QString AlvoCredencialEFrete(const QString& referencia) {
    return QStringLiteral("MRL/CIOT/eFrete/H/") + referencia;
}

// Reads both entries of the target from the secrets file, falling back to the default path when
// none is given. A failure to load the file leaves as its own exception, which LerCredencialEFrete
// tells apart from an absent login.
TSegredoEFreteCIOT LerSegredoArquivoEFrete(const QString& alvo, const QString& arquivo) {
    const platform::os::InstallationSecrets segredos = platform::os::InstallationSecrets::Load(
        arquivo.isEmpty() ? platform::os::DefaultSecretsPath() : arquivo);
    const QString usuario = alvo + QStringLiteral(".usuario");
    const QString senha = alvo + QStringLiteral(".senha");
    // Absent means that neither entry exists. With just one of them present the login counts as
    // badly stored, not as missing, and is left to the checks of LerCredencialEFrete.
    if (!segredos.Contains(usuario) && !segredos.Contains(senha))
        throw ECredencialEFreteAusente(alvo);
    const QString texto = segredos.Value(senha);
    // Two bytes per UTF-16 unit and no terminator: a password of 7 units gives 14 bytes.
    // QByteArray copies them, so the local text may go out of scope.
    return {segredos.Value(usuario),
            QByteArray(reinterpret_cast<const char*>(texto.utf16()), texto.size() * 2)};
}

// Trims the reference, asks the reader for its target, and decodes and checks what comes back.
// Reader failures are replaced by messages fit for the user; the original cause is not passed on.
TCredencialEFreteCIOT LerCredencialEFrete(const QString& referencia,
                                          const TLerSegredoEFreteCIOT& ler) {
    const QString ref = referencia.trimmed();
    // Checked before the reader is called, since a blank reference would look up the bare prefix.
    if (ref.isEmpty()) {
        throw EArgumentException(QStringLiteral(
            "Informe a referência da credencial eFrete na Central de Configurações."));
    }
    TSegredoEFreteCIOT segredo;
    try {
        segredo = ler(AlvoCredencialEFrete(ref));
    } catch (const ECredencialEFreteAusente&) {
        // This handler has to stand before the catch-all, which would otherwise report a login
        // that was never registered as an unreadable store.
        throw EInvalidOpException(
            QStringLiteral("Cadastre a credencial eFrete (usuário e senha de integração) no "
                           "arquivo de credenciais do usuário."));
    } catch (...) {
        throw EInvalidOpException(
            QStringLiteral("O sistema não permitiu consultar a credencial eFrete. Confira o "
                           "arquivo de credenciais do usuário."));
    }
    TCredencialEFreteCIOT c;
    // An odd byte count cannot be whole UTF-16 units; 15 bytes, for example, would lose the last
    // one in the division by two below.
    if (segredo.Usuario.isEmpty() || segredo.Segredo.isEmpty() || segredo.Segredo.size() % 2) {
        segredo.Segredo.fill('\0');
        throw EInvalidOpException(kCredencialIncompleta);
    }
    c.Usuario = segredo.Usuario;
    c.Senha = QString::fromUtf16(reinterpret_cast<const char16_t*>(segredo.Segredo.constData()),
                                 segredo.Segredo.size() / 2);
    segredo.Segredo.fill('\0');
    // One trailing NUL is accepted as a terminator: 16 bytes give 8 units, and 7 remain after the
    // chop. With two of them one is left, and the check below refuses it.
    if (c.Senha.endsWith(QChar(u'\0')))
        c.Senha.chop(1);
    // Blank text passes the emptiness check above, so it is tested again here after decoding. The
    // values themselves are kept untrimmed; blanks around a password may belong to it.
    if (c.Usuario.trimmed().isEmpty() || c.Senha.trimmed().isEmpty() ||
        c.Senha.contains(QChar(u'\0'))) {
        c.Senha.fill(u' ');
        throw EInvalidOpException(kCredencialIncompleta);
    }
    return c;
}

// Gate shared by the transmission's constructor and by Consultar: the attempt must name this
// channel, the environment "H" and a credential reference, which travels in the Certificado field.
void ConfigurarEFrete(TFxCIOT& fx, const TTentativaCIOT& t, const TAcessoCanalCIOT& acesso) {
    if (t.Canal != kCanalEFrete || t.Ambiente != u"H" || t.Certificado.trimmed().isEmpty()) {
        throw EArgumentException(
            QStringLiteral("A tentativa exige uma conta eFrete com credencial de homologação."));
    }
    // The credential reference names the login, not a certificate: no client certificate.
    ConfigurarComponenteCIOT(fx, acesso, TCIOTIntegradora::ieFrete);
}

// Collects the draft's problems, refuses them together, and only then adds a contract to fx and
// fills it. A refused draft therefore leaves no half-filled contract behind.
void MontarDeclaracaoEFrete(TFxCIOT& fx, const TRascunhoCIOT& o, const TComplementosEFreteCIOT& c) {
    QStringList mensagens = ValidarDeclaracaoEFrete(o, c);
    const bool lotacao = o.Modalidade == kModalidadeLotacaoCIOT;
    // The match is exact, case included: "caixa" gives -1. The index is judged only for the
    // full-load modality, because other loads go out without packaging.
    const qsizetype embalagem = Embalagens().indexOf(c.Embalagem);
    if (lotacao && embalagem < 0)
        mensagens.append(QStringLiteral("Selecione o tipo de embalagem da eFrete."));
    // Zero is the answer for a code that cannot be used, such as "", "0" or "13".
    const int tipoCarga = TipoCargaCanalCIOT(c.TipoCarga);
    if (!tipoCarga)
        mensagens.append(QStringLiteral("Selecione o tipo de carga da eFrete."));
    // Last point before fx is touched. With both choices missing, the user gets both messages at
    // once, one per line.
    RecusarMensagensCanalCIOT(mensagens);

    // The reference points into the contract owned by fx; the shared helpers below fill it in
    // place.
    TAdicionarOperacao& a =
        NovoContrato(fx, TpOperacao::opAdicionar, c.Integrador).CIOT().AdicionarOperacao();
    PreencherTipoViagemCanalCIOT(a, o);
    a.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    a.MatrizCNPJ = c.Matriz;
    a.FilialCNPJ = c.Filial;
    a.IdOperacaoCliente = c.Referencia;
    PreencherCargaCanalCIOT(a, o, c.AltoDesempenho, c.RetornoVazio);
    // The cast relies on the list starting at enum value 1. The comparison with -1 above
    // guarantees a valid index whenever lotacao is true.
    a.TipoEmbalagem =
        lotacao ? static_cast<tpTipoEmbalagem>(embalagem + 1) : tpTipoEmbalagem::teIndefinido;
    a.CodigoTipoCarga = static_cast<tpTipoCarga>(tipoCarga);
    a.Contratante().CpfOuCnpj = o.DocumentoContratante;
    a.Contratado().CpfOuCnpj = o.DocumentoContratado;
    a.Contratado().RNTRC = o.RNTRC;
    a.Destinatario().CpfOuCnpj = c.Destinatario;
    // The request has room for one driver here, so the first of the draft is taken; without
    // drivers the element stays at its defaults.
    if (!o.Motoristas.isEmpty()) {
        a.Motorista().CpfOuCnpj = o.Motoristas.first().CPF;
        a.Motorista().CNH = o.Motoristas.first().CNH;
    }
    // The main vehicle goes in first and the implements follow in draft order, so index 0 is
    // always the draft's own plate.
    a.Veiculos().New().SetPlaca(o.Placa);
    for (const TImplementoCIOT& i : o.Implementos)
        a.Veiculos().New().SetPlaca(i.Placa);

    // A single trip carries the whole operation, which is why the operation total and the trip
    // total below both receive the full freight.
    TViagemCollectionItem& v = a.Viagens().New();
    v.DocumentoViagem = c.DocumentoViagem;
    v.CodigoMunicipioOrigem = o.MunicipioOrigem;
    v.CodigoMunicipioDestino = o.MunicipioDestino;
    v.CepOrigem = o.CEPOrigem;
    v.CepDestino = o.CEPDestino;
    v.DistanciaPercorrida = QuilometrosCanalCIOT(o.Distancia);
    PreencherCoordenadasCanalCIOT(v, o);
    v.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    v.Valores().TotalOperacao = o.Frete.ToDouble();
    v.Valores().TotalViagem = o.Frete.ToDouble();
    // The settlement total and the value of the payment below come from the same field and must
    // stay equal.
    v.Valores().TotalDeQuitacao = o.ValorPagamento.ToDouble();

    // The one payment is the settlement of the trip; its document repeats the trip's document,
    // which ties the two together.
    TPagamentoCollectionItem& p = a.Pagamentos().New();
    p.IdPagamentoCliente = c.ReferenciaPagamento;
    p.DataDeLiberacao = c.DataLiberacao;
    p.Valor = o.ValorPagamento.ToDouble();
    p.TipoPagamento = TpTipoPagamento::TransferenciaBancaria;
    p.Categoria = TpTipoCategoriaPagamento::tcpQuitacao;
    p.Documento = c.DocumentoViagem;
    p.IndicadorPagamento = QStringLiteral("0");
    p.CpfCnpjCreditado = o.DocumentoFavorecido;
    p.InformacoesBancarias().InstituicaoBancaria = c.Banco;
    p.InformacoesBancarias().Agencia = c.Agencia;
    p.InformacoesBancarias().Conta = c.Conta;
    p.InformacoesBancarias().TipoConta = tpTipoConta::tcContaCorrente;
}

// Builds a cancellation or a closing. The CIOT must be 12 digits and the verifier 4, because they
// are joined into the operation code; a declaration passed here is refused.
void MontarEventoEFrete(TFxCIOT& fx, const TTentativaCIOT& t, const QString& integrador) {
    if ((t.Acao != TAcaoEnvioCIOT::aeCancelar && t.Acao != TAcaoEnvioCIOT::aeEncerrar) ||
        integrador.trimmed().isEmpty() || !CasaPadraoCIOT(t.CIOT, QStringLiteral("^[0-9]{12}$")) ||
        !CasaPadraoCIOT(t.Verificador, QStringLiteral("^[0-9]{4}$"))) {
        throw EArgumentException(
            QStringLiteral("Informe o integrador, o CIOT e o verificador do evento eFrete."));
    }
    // Each event has its own mandatory datum: the reason, not blank, for a cancellation, and a
    // weight above zero for a closing.
    if (t.Acao == TAcaoEnvioCIOT::aeCancelar && t.Motivo.trimmed().isEmpty())
        throw EArgumentException(QStringLiteral("Informe o motivo do cancelamento."));
    if (t.Acao == TAcaoEnvioCIOT::aeEncerrar && t.PesoFinal <= Currency())
        throw EArgumentException(QStringLiteral("Informe o peso final do encerramento."));
    // The code is sent with the slash, as in "123456789012/1234". InterpretarRetornoEFrete accepts
    // it back with or without one.
    const QString codigo = t.CIOT + QLatin1Char('/') + t.Verificador;
    if (t.Acao == TAcaoEnvioCIOT::aeCancelar) {
        TCancelarOperacao& c =
            NovoContrato(fx, TpOperacao::opCancelar, integrador).CIOT().CancelarOperacao();
        c.CodigoIdentificacaoOperacao = codigo;
        c.Motivo = t.Motivo.trimmed();
    } else {
        TEncerrarOperacao& e =
            NovoContrato(fx, TpOperacao::opEncerrar, integrador).CIOT().EncerrarOperacao();
        e.CodigoIdentificacaoOperacao = codigo;
        e.PesoCarga = t.PesoFinal.ToDouble();
    }
}

// Builds the query for the code of an operation by the client reference it was declared with, so
// the reference must be the original one.
void MontarConsultaEFrete(TFxCIOT& fx, const QString& matriz, const QString& integrador,
                          const QString& referencia) {
    // The head office is 14 characters without punctuation: 12 digits or capital letters, then 2
    // digits. "11.222.333/0001-81" fails, "12ABC34501DE35" passes. The reference may have up to 30
    // characters, blanks around it included, since it is sent untrimmed.
    if (!CasaPadraoCIOT(matriz, QStringLiteral("^[0-9A-Z]{12}[0-9]{2}$")) ||
        integrador.trimmed().isEmpty() || referencia.trimmed().isEmpty() ||
        referencia.size() > 30) {
        throw EArgumentException(QStringLiteral(
            "Confira a matriz, o integrador e a referência original da operação eFrete."));
    }
    TObterCodigoOperacaoTransporte& c = NovoContrato(fx, TpOperacao::opObterCodigoIOT, integrador)
                                            .CIOT()
                                            .ObterCodigoOperacaoTransporte();
    c.MatrizCNPJ = matriz;
    c.IdOperacaoCliente = referencia;
}

// Calls the sender twice: once with a separate login component, then with fx carrying the token
// obtained. Returns the raw reply of the second call. If the login fails, the prepared request is
// never sent.
QString AutenticarEEnviarEFrete(TFxCIOT& fx, const QString& usuario, const QString& senha,
                                const TEnvioPedidoEFrete& enviar) {
    // Declared before the checks, so that a refusal or an exception from the sender also empties
    // fx. A second call with the same component then stops at the count below.
    TLimparContratos limpar{fx};
    if (fx.Contratos().Count() != 1 || !enviar)
        throw EArgumentException(QStringLiteral("Prepare um único pedido para a sessão eFrete."));
    TIntegradora& pedido = fx.Contratos().Items(0).CIOT().Integradora();
    // A token already present would mean a request from another session, and a login or logout as
    // the payload would break the sequence; both are refused.
    if (pedido.Integradora != TCIOTIntegradora::ieFrete || pedido.Operacao == TpOperacao::opLogin ||
        pedido.Operacao == TpOperacao::opLogout || !pedido.Token.isEmpty()) {
        throw EArgumentException(
            QStringLiteral("O pedido deve pertencer à eFrete e estar preparado sem token."));
    }

    // The login on a component of its own, set up as the request's.
    TFxCIOT login;
    // The login must reach the same environment through the same transport settings as the
    // request, so these are copied one by one. A setting newly needed for the connection has to be
    // added here too.
    TConfiguracoesCIOT& origem = fx.Configuracoes();
    TConfiguracoesCIOT& destino = login.Configuracoes();
    destino.WebServices().Ambiente = origem.WebServices().Ambiente;
    destino.WebServices().SetTimeOut(origem.WebServices().TimeOut());
    destino.Geral().SetSSLLib(origem.Geral().SSLLib());
    destino.Arquivos().SetIniServicos(origem.Arquivos().IniServicos());
    destino.WebServices().Params = origem.WebServices().Params;
    // Copied only when set, so the login component otherwise keeps its own default.
    if (!origem.WebServices().ArquivoCA().isEmpty())
        destino.WebServices().SetArquivoCA(origem.WebServices().ArquivoCA());
    // The login contract carries user and password, so saving is turned off at the three places
    // that have a flag for it.
    destino.Geral().Salvar = false;
    destino.WebServices().Salvar = false;
    destino.Arquivos().Salvar = false;
    login.SSL().SSLType = fx.SSL().SSLType;
    if (pedido.Integrador.trimmed().isEmpty() || usuario.trimmed().isEmpty() ||
        senha.trimmed().isEmpty()) {
        throw EArgumentException(QStringLiteral("Informe a credencial de integração da eFrete."));
    }
    // The integrator comes from the prepared request, so login and request name the same one.
    TContrato& c = NovoContrato(login, TpOperacao::opLogin, pedido.Integrador);
    c.CIOT().Integradora().Usuario = usuario;
    c.CIOT().Integradora().Senha = senha;

    const QString token = ExtrairTokenEFrete(enviar(login));
    // Drops the contract holding the login before the token is judged and before the request goes
    // out.
    login.Contratos().Clear();
    if (token.isEmpty())
        throw EInvalidOpException(QStringLiteral("A eFrete não confirmou a autenticação."));
    // Set through a reference into fx, so the request sent next already carries the token.
    pedido.Token = token;
    return enviar(fx);
}

// The sender for real use, called for the login as well as for the request. It returns the
// component's raw reply and leaves its interpretation to the caller.
QString EnviarPedidoEFrete(TFxCIOT& fx) {
    fx.Configuracoes().Geral().Salvar = false;
    fx.Configuracoes().WebServices().Salvar = false;
    fx.Configuracoes().Arquivos().Salvar = false;
    try {
        fx.Enviar();
    } catch (...) {
        // An exception is hidden when a reply did arrive, because the caller must judge the reply
        // itself. Only without one does the failure become an error.
        if (RetornoBrutoCIOT(fx).isEmpty())
            throw EInvalidOpException(
                QStringLiteral("A eFrete não retornou uma resposta do serviço."));
    }
    return RetornoBrutoCIOT(fx);
}

// Compact JSON with a fixed order of pairs. It copies chosen fields only, so neither the raw reply
// nor the login can enter the evidence.
QString ResumoEvidenciaEFrete(TAcaoEnvioCIOT acao, const QString& referencia, bool consulta,
                              const TRetornoCIOT& r) {
    platform::fxutil::TFxJSONObject o;
    o.AddPair(QStringLiteral("acao"), NomeAcaoEnvioCIOT(acao));
    // A declaration or query has no event date; the pair is then left out instead of showing a
    // zero date.
    if (r.DataEvento > 0)
        o.AddPair(QStringLiteral("data"), DataISO8601UTCCIOT(r.DataEvento));
    o.AddPair(QStringLiteral("referencia"), referencia)
        .AddPair(QStringLiteral("consulta"), consulta)
        .AddPair(QStringLiteral("ciot"), r.CIOT)
        .AddPair(QStringLiteral("verificador"), r.Verificador)
        .AddPair(QStringLiteral("protocolo"), r.Protocolo);
    return o.ToJSON();
}

// Common end of Transmitir and Consultar. A refused login or a missing reply leaves as an
// exception; a reply that proves nothing comes back as an unconfirmed result.
TRetornoCIOT TransmitirPedidoEFrete(TFxCIOT& fx, const TCredencialEFreteCIOT& credencial,
                                    const TEnvioPedidoEFrete& enviar, TAcaoEnvioCIOT acao,
                                    bool consulta, const QString& referencia) {
    const QString resposta =
        AutenticarEEnviarEFrete(fx, credencial.Usuario, credencial.Senha, enviar);
    TRetornoCIOT r = InterpretarRetornoEFrete(resposta, consulta, acao);
    // The reference and the evidence are attached only to a confirmed result, so their presence
    // can be taken as a sign of success.
    if (r.Estado == TEstadoRetornoCIOT::rcConfirmado) {
        r.ReferenciaOperacao = referencia;
        r.Evidencia = ResumoEvidenciaEFrete(acao, referencia, consulta, r);
    }
    return r;
}

// Confirms only what the reply proves. Each failed check returns the same neutral result, and no
// path here sets a rejected state: an unclear reply must not be taken as proof that the operation
// does not exist.
TRetornoCIOT InterpretarRetornoEFrete(const QString& resposta, bool consulta, TAcaoEnvioCIOT acao) {
    TRetornoCIOT r;
    r.Mensagem = QStringLiteral("A eFrete não retornou uma confirmação verificável.");
    const bool evento = acao != TAcaoEnvioCIOT::aeDeclarar;
    // A query finds the operation's code, which says nothing about whether it was cancelled or
    // closed.
    if (consulta && evento)
        return r;
    QString operacao;
    if (consulta)
        operacao = QStringLiteral("ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente");
    else if (acao == TAcaoEnvioCIOT::aeCancelar)
        operacao = QStringLiteral("CancelarOperacaoTransporte");
    else if (acao == TAcaoEnvioCIOT::aeEncerrar)
        operacao = QStringLiteral("EncerrarOperacaoTransporte");
    else
        operacao = QStringLiteral("AdicionarOperacaoTransporte");
    dfe::TLeitor l;
    l.Arquivo = resposta;
    // The element names derive from the action asked for, so a well-formed reply to another
    // operation is not accepted as confirmation.
    if (l.rExtrai(1, operacao + QStringLiteral("Response")).isEmpty() ||
        l.rExtrai(2, operacao + QStringLiteral("Result")).isEmpty())
        return r;
    const auto campo = [&l](const char* nome) {
        return l.rCampo(dfe::TFxTipoCampo::tcStr, QString::fromLatin1(nome)).toString().trimmed();
    };
    if (campo("Sucesso").compare(QStringLiteral("true"), Qt::CaseInsensitive) != 0)
        return r;
    const QString codigo = campo("CodigoIdentificacaoOperacao");
    // With or without the slash, the pattern makes the first 12 characters the CIOT and the last 4
    // the verifier, so left and right below cannot overlap.
    if (!CasaPadraoCIOT(codigo, QStringLiteral("^[0-9]{12}/?[0-9]{4}$")))
        return r;
    // Filled apart from r, so that an event failing the later check returns r without a code or
    // protocol that might pass for a confirmation.
    TRetornoCIOT lido = r;
    lido.CIOT = codigo.left(12);
    lido.Verificador = codigo.right(4);
    lido.Protocolo = campo("Protocolo");
    if (lido.Protocolo.isEmpty())
        lido.Protocolo = campo("ProtocoloServico");
    // For a declaration or its query the code is proof enough; the protocol may stay empty.
    if (!evento) {
        lido.Estado = TEstadoRetornoCIOT::rcConfirmado;
        lido.Mensagem = QStringLiteral("A eFrete retornou o identificador da operação.");
        return lido;
    }
    platform::base::TDateTime data = 0;
    // An event must show a protocol and a readable date. The code alone only repeats what was
    // sent.
    if (lido.Protocolo.isEmpty() || !LerDataISO8601CIOT(campo("Data"), data))
        return r;
    lido.DataEvento = data;
    lido.Estado = TEstadoRetornoCIOT::rcConfirmado;
    lido.Mensagem = QStringLiteral("A eFrete confirmou o evento.");
    return lido;
}

QStringList ListarEmbalagensEFrete() {
    return Embalagens();
}

// Does all checking and building before anything is sent, so an object that exists is ready for
// Transmitir. The order counts: the component is configured, then the contract is added, then its
// XML is generated.
TTransmissaoEFrete::TTransmissaoEFrete(const TTentativaCIOT& t,
                                       const TCredencialEFreteCIOT& credencial,
                                       TEnvioPedidoEFrete enviar, const TAcessoCanalCIOT& acesso)
    : FCredencial(credencial),
      FReferencia(t.Referencia),
      FAcao(t.Acao),
      FEnviar(std::move(enviar)) {
    ConferirDeclaracaoUnicaCanalCIOT(
        t, QStringLiteral(
               "A declaração eFrete exige um trecho, uma quitação e uma composição veicular."));
    // Checked here as well, because the credential reader is injected and need not be
    // LerCredencialEFrete.
    if (credencial.Usuario.trimmed().isEmpty() || credencial.Senha.trimmed().isEmpty())
        throw EArgumentException(
            QStringLiteral("A credencial de integração da eFrete está incompleta."));
    ConfigurarEFrete(*FFx, t, acesso);
    if (t.Acao == TAcaoEnvioCIOT::aeDeclarar)
        MontarDeclaracaoEFrete(*FFx, t.Operacao, t.ComplementosEFrete);
    else
        MontarEventoEFrete(*FFx, t, t.Integrador);
    // The writer keeps the layout's lengths: alerts about them leave the request complete.
    FConteudo = FFx->Contratos().Items(0).GerarXML();
    // Transmitting needs two services, login and operation. Looking up both addresses now makes a
    // missing one fail during preparation.
    ConferirEnderecoCIOT(*FFx, TLayOutCIOT::LayeFreteLogon);
    ConferirEnderecoCIOT(*FFx, TLayOutCIOT::LayeFreteOperacaoTransporte);
}

TTransmissaoEFrete::~TTransmissaoEFrete() {
    FCredencial.Senha.fill(u' ');
}

// Works once: the send empties the component, and a repeated call is refused for lack of a
// contract.
TRetornoCIOT TTransmissaoEFrete::Transmitir() {
    return TransmitirPedidoEFrete(*FFx, FCredencial, FEnviar, FAcao, false, FReferencia);
}

TCanalCIOTEFrete::TCanalCIOTEFrete(TLerCredencialEFreteCIOT lerCredencial,
                                   TEnvioPedidoEFrete enviar, TAcessoCanalCIOT acesso)
    : FLerCredencial(std::move(lerCredencial)),
      FEnviar(std::move(enviar)),
      acesso_(std::move(acesso)) {
    // Empty functions are refused at construction, so Preparar and Consultar can call them without
    // testing.
    if (!FLerCredencial || !FEnviar) {
        throw EArgumentException(
            QStringLiteral("O canal eFrete exige leitor de credencial e transporte."));
    }
}

// Reads the login anew for each attempt; the channel itself stores just the reader.
std::shared_ptr<ITransmissaoCIOT> TCanalCIOTEFrete::Preparar(const TTentativaCIOT& t) {
    return std::make_shared<TTransmissaoEFrete>(t, FLerCredencial(t.Certificado), FEnviar, acesso_);
}

TRetornoCIOT TCanalCIOTEFrete::Consultar(const TTentativaCIOT& t) {
    // Answered without building, reading the login or sending, and as an unconfirmed result, not
    // an exception.
    if (t.Acao != TAcaoEnvioCIOT::aeDeclarar) {
        TRetornoCIOT r;
        r.Mensagem = QStringLiteral(
            "A consulta pelo identificador do cliente não comprova o evento eFrete.");
        return r;
    }
    TFxCIOT fx;
    ConfigurarEFrete(fx, t, acesso_);
    MontarConsultaEFrete(fx, t.Matriz, t.Integrador, t.Referencia);
    // Read after the query has passed its checks, so an invalid attempt never causes the login to
    // be looked up.
    const TCredencialEFreteCIOT credencial = FLerCredencial(t.Certificado);
    return TransmitirPedidoEFrete(fx, credencial, FEnviar, t.Acao, true, t.Referencia);
}

}  // namespace transport
