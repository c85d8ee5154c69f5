// ABC Brasil layout: identity, nosso número and its digit, the barcode free field, printed
// fields, the CNAB 400 remittance and return. The CNAB 240 records are in
// fx_banco_abcbrasil_cnab240.cpp, the code tables in fx_banco_abcbrasil_codigos.cpp.
#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

// A field of the check digit and barcode: digits only, else refused naming the field.
QString Digitos(const QString& valor, const char* campo) {
    const QString texto = valor.trimmed();
    if (!SoDigitos(texto)) {
        throw EFxBoleto(QStringLiteral("O campo %1 aceita apenas dígitos: %2")
                            .arg(QString::fromUtf8(campo), valor));
    }
    return texto;
}

QString Especie400(const QString& especie) {
    static const struct {
        const char* especie;
        const char* codigo;
    } kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"},  {"RC", "05"},
        {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"},
    };
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.especie)) {
            return QString::fromLatin1(e.codigo);
        }
    }
    // Another species goes as it stands: it must fit the two positions.
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do documento (posições 148 e 149) aceita "
                                       "um código de 2 caracteres: %1")
                            .arg(especie));
    }
    return especie;
}

QString Ocorrencia400(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaNaoProtestar:
            return QStringLiteral("10");
        case toRemessaSustarProtesto:
            return QStringLiteral("18");
        case toRemessaAlterarValorTitulo:
            return QStringLiteral("47");
        default:
            return QStringLiteral("01");
    }
}

int DiasDeProtesto(const TFxTitulo& titulo) {
    if (titulo.DiasDeProtesto != 0) {
        return titulo.DiasDeProtesto;
    }
    if (titulo.DataProtesto() > 0) {
        return std::abs(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()));
    }
    return 0;
}

QString Endereco(const QString& logradouro, const QString& numero, const QString& complemento) {
    return logradouro + QChar(' ') + numero + QChar(' ') + complemento;
}

}  // namespace

TFxBancoABCBrasil::TFxBancoABCBrasil(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpDigito = 2;
    fpNome = QStringLiteral("ABC Brasil");
    fpNumero = 246;
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 3;
}

void RegistrarLayoutABCBrasil() {
    RegistrarLayout(cobBancoABCBrasil,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoABCBrasil>(dono); });
}

QString TFxBancoABCBrasil::GetLocalPagamento() {
    return QStringLiteral("Pagavel em toda rede bancaria");
}

QString TFxBancoABCBrasil::NossoNumeroDezDigitos(const TFxTitulo& titulo) const {
    return CampoNumerico(Digitos(titulo.NossoNumero(), "nosso número"), fpTamanhoMaximoNossoNum,
                         "nosso número");
}

QString TFxBancoABCBrasil::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    // Modulus 10 over branch and wallet as stored and the number of 10 digits: weights 2, 1
    // from the right, a product above 9 counting as the sum of its digits.
    const QString docto = Digitos(Cedente().Agencia(), "agência") +
                          Digitos(titulo.Carteira(), "carteira") + NossoNumeroDezDigitos(titulo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = docto.size() - 1; i >= 0; --i) {
        const int produto = (docto.at(i).unicode() - '0') * peso;
        soma += produto > 9 ? produto / 10 + produto % 10 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int digito = 10 - soma % 10;
    return QString::number(digito == 10 ? 0 : digito);
}

QString TFxBancoABCBrasil::DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return CampoNumerico(Digitos(c.Agencia(), "agência"), 4, "agência") +
           CampoNumerico(Digitos(titulo.Carteira(), "carteira"), 3, "carteira") +
           CampoNumerico(Digitos(c.Operacao, "operação"), 7, "operação") +
           NossoNumeroDezDigitos(titulo) + CalcularDigitoVerificador(titulo);
}

QString TFxBancoABCBrasil::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + titulo.Carteira() + QChar('/') +
           NossoNumeroDezDigitos(titulo) + QChar('-') + CalcularDigitoVerificador(titulo);
}

QString TFxBancoABCBrasil::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + c.AgenciaDigito + QChar('/') + c.CodigoCedente;
}

void TFxBancoABCBrasil::GerarRegistroHeader400(int, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 20, Alfa, c.CodigoTransmissao, "código de transmissão"},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Num, fpNumero, "banco"},
                           {80, 15, Alfa, fpNome, "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 294, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoABCBrasil::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const bool comAvalista = !avalista.CNPJCPF.trimmed().isEmpty();
    const char* inscricao = comAvalista ? (avalista.TipoPessoa == pFisica ? "03" : "04")
                                        : (c.TipoInscricao() == pFisica ? "01" : "02");
    // A fixed fine is its amount; a rate goes with four decimals.
    const bool multa = titulo.PercentualMulta > 0;
    const QString codigoMulta = !multa                  ? QStringLiteral("0")
                                : titulo.MultaValorFixo ? QStringLiteral("1")
                                                        : QStringLiteral("2");
    const QString valorMulta = !multa ? CampoZeros(13)
                               : titulo.MultaValorFixo
                                   ? layout::Escalado(titulo.PercentualMulta, 13, "multa")
                                   : CampoEscalado(titulo.PercentualMulta, 4, 13, "multa");
    const int carteira = CodigoNumerico(titulo.Carteira(), 0);
    const char* codigoCarteira = carteira == 4 || carteira == 110   ? "4"
                                 : carteira == 6 || carteira == 121 ? "6"
                                                                    : "0";
    const int dias = DiasDeProtesto(titulo);
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 2, Fixo, inscricao, "tipo de inscrição"},
                {4, 14, Inscricao, comAvalista ? avalista.CNPJCPF : c.CNPJCPF(),
                 "CNPJ/CPF do beneficiário"},
                {18, 20, Alfa, c.CodigoTransmissao, "código de transmissão"},
                {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {63, 10, Fixo, NossoNumeroDezDigitos(titulo), "nosso número"},
                {73, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
                {74, 16, Brancos},
                {90, 1, Fixo, codigoMulta, "código da multa"},
                {91, 13, Fixo, valorMulta, "multa"},
                {104, 2, Fixo, multa ? "01" : "00", "dias para a multa"},
                {106, 2, Brancos},
                {108, 1, Fixo, codigoCarteira, "carteira"},
                {109, 2, Fixo, Ocorrencia400(titulo.OcorrenciaOriginal.Tipo), "ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Num, fpNumero, "banco"},
                {143, 4, Zeros},
                {147, 1, Fixo, "0", "agência cobradora"},
                {148, 2, Alfa, Especie400(titulo.EspecieDoc), "espécie do documento"},
                {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 2, Fixo, dias > 0 ? "00" : "10", "instrução 1"},
                {159, 2, Fixo, "00", "instrução 2"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo do pagador"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do pagador"},
                {235, 30, Alfa, sacado.NomeSacado, "nome do pagador"},
                {265, 10, Brancos},
                {275, 40, Alfa, Endereco(sacado.Logradouro, sacado.Numero, sacado.Complemento),
                 "endereço do pagador"},
                {315, 12, Alfa, sacado.Bairro, "bairro do pagador"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do pagador"},
                {335, 15, Alfa, sacado.Cidade, "cidade do pagador"},
                {350, 2, Alfa, sacado.UF, "UF do pagador"},
                {352, 30, Alfa, avalista.NomeAvalista, "nome do avalista"},
                {382, 10, Brancos},
                {392, 2, Num, dias, "dias de protesto"},
                {394, 1, Fixo, "0", "moeda"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    MontarRegistroBeneficiarioFinal400(titulo, remessa);
    MontarRegistroMensagem400(titulo, remessa);
    if (!titulo.ListaDadosNFe.empty()) {
        GerarRegistrosNFe(titulo, remessa);
    }
}

void TFxBancoABCBrasil::MontarRegistroBeneficiarioFinal400(const TFxTitulo& titulo,
                                                           QStringList& remessa) {
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    if (a.CNPJCPF.trimmed().isEmpty()) {
        return;
    }
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("do beneficiário final (tipo 5)"))
            .Montar({
                {1, 1, Fixo, "5", "tipo de registro"},
                {2, 120, Brancos},
                {122, 2, Fixo, a.TipoPessoa == pFisica ? "03" : "04",
                 "tipo de inscrição do avalista"},
                {124, 14, Inscricao, a.CNPJCPF, "CNPJ/CPF do avalista"},
                {138, 40, Alfa, Endereco(a.Logradouro, a.Numero, a.Complemento),
                 "endereço do avalista"},
                {178, 12, Alfa, a.Bairro, "bairro do avalista"},
                {190, 8, Num, SomenteNumeros(a.CEP), "CEP do avalista"},
                {198, 15, Alfa, a.Cidade, "cidade do avalista"},
                {213, 2, Alfa, a.UF, "UF do avalista"},
                {215, 180, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoABCBrasil::MontarRegistroMensagem400(const TFxTitulo& titulo, QStringList& remessa) {
    const QStringList& fonte = titulo.Informativo.join(QString()).trimmed().isEmpty()
                                   ? titulo.Mensagem
                                   : titulo.Informativo;
    if (fonte.join(QString()).trimmed().isEmpty()) {
        return;
    }
    auto linha = [&fonte](int i) { return i < fonte.size() ? fonte.at(i) : QString(); };
    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de mensagem (tipo 2)"))
            .Montar({
                {1, 2, Fixo, "20", "tipo de registro"},
                {3, 69, Alfa, linha(0), "mensagem 1"},
                {72, 69, Alfa, linha(1), "mensagem 2"},
                {141, 69, Alfa, linha(2), "mensagem 3"},
                {210, 69, Alfa, linha(3), "mensagem 4"},
                {279, 69, Alfa, linha(4), "mensagem 5"},
                {348, 47, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

void TFxBancoABCBrasil::GerarRegistrosNFe(const TFxTitulo& titulo, QStringList& remessa) {
    const RegistroCnab registro = Registro(400, QStringLiteral("de notas fiscais (tipo 4)"));
    const RegistroCnab bloco = Registro(80, QStringLiteral("nota fiscal"));
    using enum TipoCampoCnab;
    auto nota = [&](std::size_t i) {
        if (i >= titulo.ListaDadosNFe.size()) {
            return CampoBrancos(15) + CampoZeros(65);
        }
        const TFxDadosNFe& n = titulo.ListaDadosNFe[i];
        return bloco.Montar({
            {1, 15, Alfa, n.NumNFe, "número da NF-e"},
            {16, 13, Valor, n.ValorNFe, "valor da NF-e"},
            {29, 8, Data8, n.EmissaoNFe, "emissão da NF-e"},
            {37, 44, Num, n.ChaveNFe.trimmed(), "chave da NF-e"},
        });
    };
    for (std::size_t i = 0; i < titulo.ListaDadosNFe.size(); i += 3) {
        remessa.append(registro.Montar({
            {1, 1, Fixo, "4", "tipo de registro"},
            {2, 80, Fixo, nota(i), "primeira nota"},
            {82, 80, Fixo, nota(i + 1), "segunda nota"},
            {162, 80, Fixo, nota(i + 2), "terceira nota"},
            {242, 153, Brancos},
            {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
        }));
    }
}

void TFxBancoABCBrasil::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoABCBrasil::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    if (header.Inteiro(77, 3, -1) != fpNumero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    boleto.DataArquivo = header.Inteiro(95, 6, 0) > 0 ? header.Data(95, 2) : TDateTime(0);
    boleto.ListadeBoletos.Clear();
    // A file of the header alone has no titles and no beneficiary line to check.
    if (retorno.size() < 2) {
        return;
    }
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString codigo = primeiro.Aparado(18, 20);
    if (boleto.LeCedenteRetorno) {
        c.Nome = header.Aparado(47, 30);
        c.SetCNPJCPF(primeiro.Aparado(4, 14));
        c.CodigoCedente = codigo;
    } else if (c.CodigoCedente.trimmed() != codigo) {
        throw EFxBoleto(
            QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                .arg(primeiro.Copiar(18, 20), c.CodigoCedente));
    }
    c.SetTipoInscricao(primeiro.Inteiro(2, 2, 0) == 1 ? pFisica : pJuridica);

    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(109, 2), 0));
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->SeuNumero = linha.Copiar(38, 25);
        const QString nossoNumero = linha.Copiar(63, fpTamanhoMaximoNossoNum);
        if (!SoDigitos(nossoNumero)) {
            linha.Falhar(63, fpTamanhoMaximoNossoNum, QStringLiteral("nosso número não numérico"));
        }
        t->SetNossoNumero(nossoNumero);
        t->SetCarteira(linha.Copiar(83, 3));
        t->NumeroDocumento = linha.Copiar(117, 10);
        if (t->OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
            for (int pos : {378, 380, 382}) {
                const QString motivo = linha.Copiar(pos, 2);
                if (motivo == QLatin1String("00")) {
                    continue;
                }
                t->MotivoRejeicaoComando.append(motivo);
                t->DescricaoMotivoRejeicaoComando.append(
                    CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
            }
        }
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        switch (linha.Inteiro(174, 2, -1)) {
            case 1:
                t->EspecieDoc = QStringLiteral("DM");
                break;
            case 2:
                t->EspecieDoc = QStringLiteral("NP");
                break;
            case 3:
                t->EspecieDoc = QStringLiteral("CH");
                break;
            case 4:
                t->EspecieDoc = QStringLiteral("LC");
                break;
            case 5:
                t->EspecieDoc = QStringLiteral("RC");
                break;
            case 8:
                t->EspecieDoc = QStringLiteral("AS");
                break;
            case 12:
                t->EspecieDoc = QStringLiteral("DS");
                break;
            case 31:
                t->EspecieDoc = QStringLiteral("CC");
                break;
            case 99:
                t->EspecieDoc = QStringLiteral("OUT");
                break;
            default:
                break;
        }
        const QString carac = linha.Copiar(108, 1);
        if (!SoDigitos(carac) || carac.trimmed().isEmpty()) {
            linha.Falhar(108, 1, QStringLiteral("característica do título não numérica"));
        }
        switch (carac.toInt()) {
            case 1:
                t->CaracTitulo = tcSimples;
                break;
            case 2:
                t->CaracTitulo = tcVinculada;
                break;
            case 3:
                t->CaracTitulo = tcCaucionada;
                break;
            case 4:
                t->CaracTitulo = tcDescontada;
                break;
            default:
                break;
        }
        if (linha.Inteiro(147, 6, 0) != 0 || linha.Estrita()) {
            const TDateTime v = linha.Data(147, 2);
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorIOF = linha.Valor(215, 13);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        if (linha.Inteiro(386, 6, 0) != 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(386, 2);
        }
    }
}

}  // namespace banking
