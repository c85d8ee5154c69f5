#include "registrations/carriers/core/transportadora_gravacao.h"

#include "framework/common/core/campos_obrigatorios.h"
#include "platform/fxutil/texto.h"
#include "platform/fxutil/validadores_cadastro.h"

namespace registrations {

using namespace mensagens_transportadora;
using platform::fxutil::NormalizarTexto;

TConsultaCEPTransportadoraFx::TConsultaCEPTransportadoraFx(platform::net::CepService& Servico)
    : FServico(Servico) {}

bool TConsultaCEPTransportadoraFx::Consultar(const QString& CEP,
                                             TEnderecoConsultadoTransportadora& Endereco) {
    Endereco = {};
    if (FServico.BuscarPorCEP(CEP) < 1 || FServico.Enderecos().isEmpty())
        return false;
    const platform::net::CepEndereco& e = FServico.Enderecos().first();
    Endereco.UF = NormalizarTexto(e.uf);
    Endereco.Logradouro =
        NormalizarTexto((e.tipoLogradouro + QLatin1Char(' ') + e.logradouro).trimmed()).left(50);
    Endereco.Bairro = NormalizarTexto(e.bairro).left(30);
    Endereco.Cidade = NormalizarTexto(e.municipio).left(30);
    return true;
}

TValidadoresTransportadora ValidadoresTransportadoraFx() {
    TValidadoresTransportadora v;
    v.Documento = [](const QString& d) { return platform::fxutil::DocumentoCPFCNPJValido(d); };
    v.Inscricao = [](const QString& ie, const QString& uf) {
        QString mensagem;
        if (platform::fxutil::InscricaoEstadualValida(ie, uf, mensagem))
            return QString();
        return mensagem.trimmed().isEmpty() ? QStringLiteral("Inscrição estadual inválida.")
                                            : mensagem;
    };
    v.CEP = [](const QString& cep, const QString& uf) {
        return platform::fxutil::CEPValido(cep, uf);
    };
    return v;
}

bool ValidarDocumentosTransportadora(const TDocumentosTransportadora& Documentos,
                                     const TValidadoresTransportadora& Validadores,
                                     QString& Mensagem) {
    Mensagem.clear();
    const QString documento = Documentos.CPFouCNPJ.trimmed();
    if (!documento.isEmpty() && !Validadores.Documento(documento)) {
        Mensagem = kDocumentoInvalido;
        return false;
    }
    if (documento.size() > 11 && !Documentos.InscricaoEstadual.trimmed().isEmpty()) {
        const QString texto =
            Validadores.Inscricao(Documentos.InscricaoEstadual, Documentos.UF).trimmed();
        if (!texto.isEmpty()) {
            Mensagem = texto;
            return false;
        }
    }
    if (!Validadores.CEP(Documentos.CEP, Documentos.UF)) {
        Mensagem = kCEPInvalido;
        return false;
    }
    return true;
}

bool PlacaTransportadoraValida(const QString& Placa) {
    return Placa.trimmed().size() > 6;
}

void GravarTransportadora(IGravacaoTransportadora& Gravacao, const QString& RazaoSocial,
                          TResultadoGravacaoTransportadora& Resultado) {
    Resultado = {};
    const QString falta =
        framework::MensagemCamposObrigatorios({framework::TCampoObrigatorio::Criar(
            QStringLiteral("Razão social"), !RazaoSocial.trimmed().isEmpty())});
    if (!falta.isEmpty()) {
        Resultado.Mensagem = falta;
        return;
    }
    Resultado = Gravacao.Gravar();
}

}  // namespace registrations
