#include "transport/ciot/library/xml/core/ciotw_efrete.h"

#include <QDateTime>

#include "transport/ciot/library/model/core/ciot.h"
#include "transport/ciot/library/xml/core/ciotw_efrete_comum.h"

namespace transport::ciot {

namespace {

using W = TCIOTW_eFrete;
using namespace efrete;

const W::TFormatoEnderecoTelefones kCadastro = {
    "obj:", "obj1:",
    "AP11", {"AP12", "AP13", "AP14", "AP15", "AP16", "AP17"},
    8,      8,
    7,      7,
    "AP18", {"AP19", "AP20", "AP21", "AP22", "AP23", "AP24", "AP25", "AP26", "AP27"},
    kSempre};

const QString kDescricaoIdPagamento =
    QStringLiteral("Identificador do pagamento no sistema do Cliente.");

}  // namespace

QString TCIOTW_eFrete::NomeClasse() const {
    return QStringLiteral("TCIOTW_eFrete");
}

QString TCIOTW_eFrete::ObterNomeArquivo() {
    return QString();
}

void TCIOTW_eFrete::Campo(T tipo, const char* id, const char* tag, int min, int max,
                          int ocorrencias, const QVariant& valor, const QString& descricao) {
    Gerador().wCampo(tipo, L(id), L(tag), min, max, ocorrencias, valor, descricao);
}

void TCIOTW_eFrete::CampoSigiloso(const char* id, const char* tag, int min, int max,
                                  int ocorrencias, const QString& valor) {
    dfe::TGerador& g = Gerador();
    const qsizetype antes = g.ListaDeAlertas.size();
    g.wCampo(T::tcStr, L(id), L(tag), min, max, ocorrencias, valor);
    if (valor.isEmpty())
        return;
    // The generator quotes the value of a length alert as " [value]".
    const QString claro = QStringLiteral(" [") + valor + QLatin1Char(']');
    for (qsizetype i = antes; i < g.ListaDeAlertas.size(); ++i)
        g.ListaDeAlertas[i].replace(claro, QStringLiteral(" [***]"));
}

void TCIOTW_eFrete::Grupo(const char* tag, const char* id) {
    Gerador().wGrupo(L(tag), L(id));
}

void TCIOTW_eFrete::FimGrupo(const char* tag) {
    Gerador().wGrupo(QLatin1Char('/') + L(tag));
}

const TCIOTW_eFrete::TRequisicao* TCIOTW_eFrete::Requisicao(TpOperacao operacao) {
    // clang-format off
    static const TRequisicao kRequisicoes[] = {
    {TpOperacao::opLogin, "Login", "log:", "LoginRequest", "obj:", "", "", 0, &W::GerarLogin},
    {TpOperacao::opLogout, "Logout", "log:", "LogoutRequest", "obj:", "", "", 0, &W::GerarLogout},
    {TpOperacao::opGravarProprietario, "Gravar", "prop:", "GravarRequest", "obj:", "", "obj1:", 4,
     &W::GerarCadastroProprietario},
    {TpOperacao::opGravarVeiculo, "Gravar", "veic:", "GravarRequest", "obj:", "", "obj1:", 1,
     &W::GerarCadastroVeiculo},
    {TpOperacao::opGravarMotorista, "Gravar", "mot:", "GravarRequest", "obj:", "", "obj1:", 2,
     &W::GerarCadastroMotorista},
    {TpOperacao::opAdicionar, "AdicionarOperacaoTransporte", "pef:",
     "AdicionarOperacaoTransporteRequest", "adic:", "AP01", "obj:", 8, &W::GerarAdicionarOperacao},
    {TpOperacao::opAdicionarViagem, "AdicionarViagem", "pef:", "AdicionarViagemRequest", "obj:", "",
     "obj1:", -1, &W::GerarAdicionarViagem},
    {TpOperacao::opAdicionarPagamento, "AdicionarPagamento", "pef:", "AdicionarPagamentoRequest",
     "adic:", "", "obj1:", 3, &W::GerarAdicionarPagamento},
    {TpOperacao::opObterCodigoIOT, "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoCliente",
     "pef:", "ObterCodigoIdentificacaoOperacaoTransportePorIdOperacaoClienteRequest", "obj:", "",
     "obj1:", 1, &W::GerarObterCodigoIOT},
    {TpOperacao::opObterPdf, "ObterOperacaoTransportePdf", "pef:",
     "ObterOperacaoTransportePdfRequest", "obj:", "", "obj1:", 1, &W::GerarObterPdf},
    {TpOperacao::opRetificar, "RetificarOperacaoTransporte", "pef:",
     "RetificarOperacaoTransporteRequest", "obj:", "", "obj1:", 3, &W::GerarRetificacao},
    {TpOperacao::opCancelar, "CancelarOperacaoTransporte", "pef:",
     "CancelarOperacaoTransporteRequest", "obj:", "", "obj1:", 1, &W::GerarCancelamento},
    {TpOperacao::opCancelarPagamento, "CancelarPagamento", "pef:", "CancelarPagamentoRequest",
     "obj:", "", "obj1:", 2, &W::GerarCancelamentoPagamento},
    {TpOperacao::opEncerrar, "EncerrarOperacaoTransporte", "pef:",
     "EncerrarOperacaoTransporteRequest", "obj:", "", "obj1:", 2, &W::GerarEncerramento},
    {TpOperacao::opConsultarTipoCarga, "ConsultarTipoCarga", "pef:", "ConsultarTipoCargaRequest",
     "obj:", "", "obj1:", 1, &W::GerarNada},
    {TpOperacao::opAlterarDataLiberacaoPagamento, "AlterarDataLiberacaoPagamento", "pef:",
     "EditarPagamentoRequest", "obj:", "", "obj1:", 1, &W::GerarAlteracaoDataLiberacao},
    {TpOperacao::opRegistrarQtdeMercadoriaDesembarque,
     "RegistrarQuantidadeDaMercadoriaNoDesembarque", "pef:",
     "RegistrarQuantidadeDaMercadoriaNoDesembarqueRequest", "obj:", "", "obj1:", 1,
     &W::GerarQuantidadeDesembarque},
    {TpOperacao::opRegistrarPagamentoQuitacao, "RegistrarPagamentoQuitacao", "pef:",
     "RegistrarPagamentoQuitacaoRequest", "obj:", "", "obj1:", 1, &W::GerarPagamentoQuitacao},
};
    // clang-format on

    for (const auto& r : kRequisicoes)
        if (r.operacao == operacao)
            return &r;
    return nullptr;
}

bool TCIOTW_eFrete::GerarXml() {
    LimparGerador();
    dfe::TGerador& g = Gerador();
    g.Prefixo = QStringLiteral("pef:");
    if (!CIOT) {
        g.wAlerta(QString(), QStringLiteral("CIOT"), QString(),
                  QStringLiteral("Nenhum valor informado"));
        return false;
    }
    const TRequisicao* r = Requisicao(CIOT->Integradora().Operacao);
    if (r) {
        g.Prefixo = L(r->prefixoRaiz);
        Grupo(r->raiz);
        g.Prefixo = L(r->prefixoRequisicao);
        Grupo(r->requisicao, r->idRequisicao);
        if (*r->prefixoIdentificacao) {
            const int versao = r->versao >= 0 ? r->versao : (Ambiente == 1 ? 4 : 3);
            GerarIntegradora(versao, r->prefixoIdentificacao);
        }
        (this->*(r->corpo))();
        FimGrupo(r->requisicao);
        g.Prefixo = L(r->prefixoRaiz);
        FimGrupo(r->raiz);
    }
    return g.ListaDeAlertas.isEmpty();
}

void TCIOTW_eFrete::GerarIntegradora(int versao, const char* prefixo) {
    TPrefixoGuardado guarda(Gerador(), prefixo);
    fversao_ = versao;
    const TIntegradora& i = CIOT->Integradora();
    CampoSigiloso("AP03", "Token", 1, 1, kSeInformado, i.Token);
    CampoSigiloso("AP04", "Integrador", 1, 1, kSeInformado, i.Integrador);
    Campo(T::tcInt, "AP05", "Versao", 1, 1, kSempre, versao);
}

void TCIOTW_eFrete::GerarLogin() {
    const TIntegradora& i = CIOT->Integradora();
    CampoSigiloso("AP04", "Integrador", 1, 1, kSeInformado, i.Integrador);
    Campo(T::tcInt, "AP05", "Versao", 1, 1, kSempre, 1);
    Campo(T::tcStr, "AP04", "Usuario", 1, 1, kSeInformado, i.Usuario);
    CampoSigiloso("AP04", "Senha", 1, 1, kSeInformado, i.Senha);
}

void TCIOTW_eFrete::GerarLogout() {
    const TIntegradora& i = CIOT->Integradora();
    Gerador().Prefixo = QStringLiteral("obj1:");
    CampoSigiloso("AP04", "Token", 1, 1, kSeInformado, i.Token);
    CampoSigiloso("AP04", "Integrador", 1, 1, kSeInformado, i.Integrador);
    Campo(T::tcInt, "AP05", "Versao", 1, 1, kSempre, 1);
    Gerador().Prefixo = QStringLiteral("obj:");
}

void TCIOTW_eFrete::GerarEndereco(const TEndereco& e, const TFormatoEnderecoTelefones& f) {
    if (e.CodigoMunicipio <= 0)
        return;
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, f.p);
    Grupo("Endereco", f.idEndereco);
    g.Prefixo = L(f.q);
    Campo(T::tcStr, f.idCampos[0], "Bairro", 1, 1, kSeInformado, e.Bairro);
    Campo(T::tcStr, f.idCampos[1], "Rua", 1, 1, kSeInformado, e.Rua);
    Campo(T::tcStr, f.idCampos[2], "Numero", 1, 1, kSeInformado, e.Numero);
    Campo(T::tcStr, f.idCampos[3], "Complemento", 1, 1, kSeInformado, e.Complemento);
    Campo(T::tcStr, f.idCampos[4], "CEP", f.cepMin, f.cepMax, kSeInformado, e.CEP);
    Campo(T::tcInt, f.idCampos[5], "CodigoMunicipio", f.municipioMin, f.municipioMax, kSempre,
          e.CodigoMunicipio);
    g.Prefixo = L(f.p);
    FimGrupo("Endereco");
}

void TCIOTW_eFrete::GerarTelefone(const char* grupo, const TTelefone& t, const char* const* ids,
                                  int ocorrencias) {
    if (t.Numero <= 0)
        return;
    Grupo(grupo, ids[0]);
    Campo(T::tcInt, ids[1], "DDD", 1, 2, ocorrencias, t.DDD);
    Campo(T::tcInt, ids[2], "Numero", 8, 9, ocorrencias, t.Numero);
    FimGrupo(grupo);
}

void TCIOTW_eFrete::GerarTelefones(const TTelefones& t, const TFormatoEnderecoTelefones& f) {
    if (t.Celular().Numero <= 0 && t.Fixo().Numero <= 0 && t.Fax().Numero <= 0)
        return;
    dfe::TGerador& g = Gerador();
    TPrefixoGuardado guarda(g, f.p);
    Grupo("Telefones", f.idTelefones);
    g.Prefixo = L(f.q);
    GerarTelefone("Celular", t.Celular(), &f.idTelefone[0], f.ocorrenciasTelefone);
    GerarTelefone("Fixo", t.Fixo(), &f.idTelefone[3], f.ocorrenciasTelefone);
    GerarTelefone("Fax", t.Fax(), &f.idTelefone[6], f.ocorrenciasTelefone);
    g.Prefixo = L(f.p);
    FimGrupo("Telefones");
}

void TCIOTW_eFrete::GerarEnderecoETelefonesCadastro(const TEndereco& endereco,
                                                    const TTelefones& telefones) {
    GerarEndereco(endereco, kCadastro);
    GerarTelefones(telefones, kCadastro);
}

void TCIOTW_eFrete::GerarCadastroProprietario() {
    const TGravarProprietario& p = CIOT->GravarProprietario();
    Campo(T::tcStr, "AP06", "CNPJ", 1, 1, kSempre, p.CNPJ);
    Campo(T::tcStr, "AP08", "RazaoSocial", 1, 1, kSeInformado, p.RazaoSocial);
    Campo(T::tcStr, "AP09", "RNTRC", 1, 1, kSempre, p.RNTRC);
    GerarEnderecoETelefonesCadastro(p.Endereco(), p.Telefones());
}

void TCIOTW_eFrete::GerarCadastroVeiculo() {
    const TGravarVeiculo& v = CIOT->GravarVeiculo();
    if (v.Renavam.isEmpty())
        return;
    Grupo("Veiculo", "AP06");
    Campo(T::tcStr, "AP07", "Placa", 1, 1, kSeInformado, v.Placa);
    Campo(T::tcStr, "AP08", "Renavam", 1, 1, kSempre, v.Renavam);
    Campo(T::tcStr, "AP09", "Chassi", 1, 1, kSeInformado, v.Chassi);
    Campo(T::tcStr, "AP10", "RNTRC", 1, 1, kSempre, v.RNTRC);
    Campo(T::tcInt, "AP11", "NumeroDeEixos", 1, 1, kSempre, v.NumeroDeEixos);
    Campo(T::tcInt, "AP12", "CodigoMunicipio", 1, 1, kSempre, v.CodigoMunicipio);
    Campo(T::tcStr, "AP13", "Marca", 1, 1, kSeInformado, v.Marca);
    Campo(T::tcStr, "AP14", "Modelo", 1, 1, kSeInformado, v.Modelo);
    Campo(T::tcInt, "AP15", "AnoFabricacao", 1, 1, kSempre, v.AnoFabricacao);
    Campo(T::tcInt, "AP16", "AnoModelo", 1, 1, kSempre, v.AnoModelo);
    Campo(T::tcStr, "AP17", "Cor", 1, 1, kSeInformado, v.Cor);
    Campo(T::tcInt, "AP18", "Tara", 1, 1, kSempre, v.Tara);
    Campo(T::tcInt, "AP19", "CapacidadeKg", 1, 1, kSempre, v.CapacidadeKg);
    Campo(T::tcInt, "AP20", "CapacidadeM3", 1, 1, kSempre, v.CapacidadeM3);
    Campo(T::tcStr, "AP21", "TipoRodado", 1, 20, kSempre, TipoRodadoCIOTToStr(v.TipoRodado));
    Campo(T::tcStr, "AP22", "TipoCarroceria", 1, 20, kSempre,
          TipoCarroceriaCIOTToStr(v.TipoCarroceria));
    FimGrupo("Veiculo");
}

void TCIOTW_eFrete::GerarCadastroMotorista() {
    const TGravarMotorista& m = CIOT->GravarMotorista();
    Campo(T::tcStr, "AP06", "CPF", 1, 1, kSempre, m.CPF);
    Campo(T::tcStr, "AP07", "Nome", 1, 1, kSeInformado, m.Nome);
    Campo(T::tcStr, "AP08", "CNH", 1, 1, kSempre, m.CNH);
    Campo(T::tcDatHor, "AP09", "DataNascimento", 1, 1, kSempre, DataHora(m.DataNascimento));
    Campo(T::tcStr, "AP10", "NomeDeSolteiraDaMae", 1, 1, kSeInformado, m.NomeDeSolteiraDaMae);
    GerarEnderecoETelefonesCadastro(m.Endereco(), m.Telefones());
}

void TCIOTW_eFrete::GerarPlacasVeiculos(const QString& prefixo) {
    if (prefixo == QLatin1String("adic:")) {
        GerarPlacasAdicionar();
        return;
    }
    if (prefixo != QLatin1String("ret:"))
        return;
    const TVeiculoCollection& veiculos = CIOT->RetificarOperacao().Veiculos();
    if (veiculos.Count() == 0)
        return;
    TPrefixoGuardado guarda(Gerador(), "ret:");
    Grupo("Veiculos", "AP205");
    for (int i = 0; i < veiculos.Count(); ++i) {
        Grupo("Veiculo", "AP201");
        Campo(T::tcStr, "AP202", "Placa", 1, 7, kSempre, veiculos[i].Placa());
        FimGrupo("Veiculo");
    }
    FimGrupo("Veiculos");
}

void TCIOTW_eFrete::GerarObterCodigoIOT() {
    const TObterCodigoOperacaoTransporte& o = CIOT->ObterCodigoOperacaoTransporte();
    Campo(T::tcStr, "", "MatrizCNPJ", 14, 14, kSeInformado, o.MatrizCNPJ);
    Campo(T::tcStr, "", "IdOperacaoCliente", 1, 30, kSeInformado, o.IdOperacaoCliente);
}

void TCIOTW_eFrete::GerarObterPdf() {
    const TObterOperacaoTransportePDF& o = CIOT->ObterOperacaoTransportePDF();
    Campo(T::tcStr, "", "CodigoIdentificacaoOperacao", 1, 30, kSeInformado,
          o.CodigoIdentificacaoOperacao);
    Campo(T::tcStr, "", "DocumentoViagem", 1, 30, kSeInformado, o.DocumentoViagem);
}

void TCIOTW_eFrete::GerarRetificacao() {
    const TRetificarOperacao& r = CIOT->RetificarOperacao();
    TPrefixoGuardado guarda(Gerador(), "obj:");
    Campo(T::tcStr, "WP02", "CodigoIdentificacaoOperacao", 1, 1, kSeInformado,
          r.CodigoIdentificacaoOperacao);
    GerarPlacasVeiculos(QStringLiteral("ret:"));
    Campo(T::tcInt, "AP209", "QuantidadeSaques", 1, 1, kSempre, r.QuantidadeSaques);
    Campo(T::tcInt, "AP210", "QuantidadeTransferencias", 1, 1, kSempre, r.QuantidadeTransferencias);
}

void TCIOTW_eFrete::GerarCodigoOperacao(const QString& codigo) {
    Campo(T::tcStr, "KP02", "CodigoIdentificacaoOperacao", 1, 1, kSeInformado, codigo);
}

void TCIOTW_eFrete::GerarPagamentoDaOperacao(const QString& codigo, const QString& idPagamento) {
    GerarCodigoOperacao(codigo);
    Campo(T::tcStr, "AP69", "IdPagamentoCliente", 1, 1, kSeInformado, idPagamento,
          kDescricaoIdPagamento);
}

void TCIOTW_eFrete::GerarCancelamento() {
    const TCancelarOperacao& c = CIOT->CancelarOperacao();
    GerarCodigoOperacao(c.CodigoIdentificacaoOperacao);
    Campo(T::tcStr, "KP02", "Motivo", 1, 1, kSeInformado, c.Motivo);
}

void TCIOTW_eFrete::GerarCancelamentoPagamento() {
    const TCancelarPagamento& c = CIOT->CancelarPagamento();
    GerarPagamentoDaOperacao(c.CodigoIdentificacaoOperacao, c.IdPagamentoCliente);
    Campo(T::tcStr, "KP02", "Motivo", 1, 1, kSeInformado, c.Motivo);
}

void TCIOTW_eFrete::GerarAlteracaoDataLiberacao() {
    const TAlterarDataLiberacaoPagamento& a = CIOT->AlterarDataLiberacaoPagamento();
    GerarPagamentoDaOperacao(a.CodigoIdentificacaoOperacao, a.IdPagamentoCliente);
    Campo(T::tcDatHor, "KP02", "DataLiberacao", 1, 1, kSeInformado, DataHora(a.DataDeLiberacao));
    Campo(T::tcStr, "KP02", "Motivo", 1, 1, kSeInformado, a.Motivo);
}

void TCIOTW_eFrete::GerarNotas(const TNotaFiscalCollection& notas, const char* const* ids) {
    dfe::TGerador& g = Gerador();
    if (notas.Count() > 0) {
        g.Prefixo = QStringLiteral("reg:");
        Grupo("NotasFiscais", ids[0]);
        for (int i = 0; i < notas.Count(); ++i) {
            const TNotaFiscalCollectionItem& n = notas[i];
            Grupo("NotaFiscal", ids[1]);
            Campo(T::tcStr, ids[2], "Numero", 1, 1, kSeInformado, n.Numero);
            Campo(T::tcStr, ids[3], "Serie", 1, 1, kSeInformado, n.Serie);
            Campo(T::tcDe5, ids[4], "QuantidadeDaMercadoriaNoDesembarque", 1, 1, kSempre,
                  n.QuantidadeDaMercadoriaNoDesembarque);
            FimGrupo("NotaFiscal");
        }
        FimGrupo("NotasFiscais");
    }
    g.Prefixo = QStringLiteral("obj:");
}

void TCIOTW_eFrete::GerarQuantidadeDesembarque() {
    static const char* const kIds[] = {"AP37", "AP38", "AP39", "AP40", "AP49"};
    const TRegistrarQuantidadeDaMercadoriaNoDesembarque& r =
        CIOT->RegistrarQuantidadeDaMercadoriaNoDesembarque();
    GerarCodigoOperacao(r.CodigoIdentificacaoOperacao);
    GerarNotas(r.NotasFiscais(), kIds);
}

void TCIOTW_eFrete::GerarPagamentoQuitacao() {
    static const char* const kIds[] = {"RPP07", "RPP08", "RPP09", "RPP10", "RPP11"};
    const TRegistrarPagamentoQuitacao& r = CIOT->RegistrarPagamentoQuitacao();
    Campo(T::tcStr, "RPP05", "CodigoIdentificacaoOperacao", 1, 30, kSempre,
          r.CodigoIdentificacaoOperacao);
    Campo(T::tcStr, "RPP06", "TokenCompra", 1, 6, kSempre, r.TokenCompra);
    GerarNotas(r.NotasFiscais(), kIds);
}

void TCIOTW_eFrete::GerarNada() {}

}  // namespace transport::ciot
