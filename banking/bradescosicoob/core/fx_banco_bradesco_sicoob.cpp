// Bradesco slips through BANCOOB: identity, nosso número and its digit, barcode, printed
// fields, the CNAB 400 remittance and return, and the refusal of a CNAB 240 remittance.
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"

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

TFxBancoBradescoSICOOB::TFxBancoBradescoSICOOB(TFxBanco* AOwner) : TFxBancoClass(AOwner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNome = QStringLiteral("Bradesco");
    fpNumeroCorrespondente = 756;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

void RegistrarLayoutBradescoSICOOB() {
    RegistrarLayout(cobBradescoSICOOB,
                    [](TFxBanco* dono) { return std::make_unique<TFxBancoBradescoSICOOB>(dono); });
}

QString TFxBancoBradescoSICOOB::NossoNumeroCompleto(const TFxTitulo& titulo) const {
    return FormatarDataCnab(titulo.DataDocumento, QStringLiteral("yy")) +
           CampoNumerico(Cedente().Convenio.trimmed(), 3, "convênio") +
           CampoNumerico(titulo.NossoNumero(), 6, "nosso número");
}

QString TFxBancoBradescoSICOOB::CalcularDigitoVerificador(const TFxTitulo& titulo) {
    fpModulo.CalculoPadrao();
    fpModulo.MultFim = 7;
    fpModulo.Docto = QChar('9') + NossoNumeroCompleto(titulo);
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal;
    if (r == 1) {
        return QStringLiteral("P");
    }
    return r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TFxBancoBradescoSICOOB::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return NossoNumeroCompleto(titulo) + CalcularDigitoVerificador(titulo);
}

QString TFxBancoBradescoSICOOB::MontarCampoCodigoCedente(const TFxTitulo&) {
    const TFxCedente& c = Cedente();
    return c.Agencia() + QChar('-') + c.AgenciaDigito + QChar('/') + c.Conta() + QChar('-') +
           c.ContaDigito;
}

QString TFxBancoBradescoSICOOB::MontarCodigoBarras(const TFxTitulo& titulo) {
    // The free field carries the printed nosso número without its check digit.
    const QString texto = QStringLiteral("2379") + MontarFatorVencimento(titulo.Vencimento()) +
                          CampoValor(titulo.ValorDocumento(), 10, "valor do documento") +
                          CampoNumerico(SomenteNumeros(Cedente().Agencia()), 4, "agência") +
                          CampoNumerico(SomenteNumeros(titulo.Carteira()), 2, "carteira") +
                          MontarCampoNossoNumero(titulo).left(11) +
                          CampoNumerico(SomenteNumeros(Cedente().Conta()).right(7), 7, "conta") +
                          QChar('0');
    return texto.left(4) + CalcularDVCodigoBarras(texto) + texto.mid(4);
}

QString TFxBancoBradescoSICOOB::CodigoTipoPagador(const TFxTitulo& titulo) {
    switch (titulo.Sacado.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("00");
    }
}

QString TFxBancoBradescoSICOOB::CodigoTipoAvalista(const TFxTitulo& titulo) {
    // Without a guarantor's document the kind says "none" rather than a person.
    const TFxSacadoAvalista& a = titulo.Sacado.SacadoAvalista;
    if (SomenteNumeros(a.CNPJCPF).isEmpty()) {
        return QStringLiteral("00");
    }
    switch (a.TipoPessoa) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("00");
    }
}

QString TFxBancoBradescoSICOOB::MontarInstrucoesProtesto400(const TFxTitulo& titulo) {
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        return QStringLiteral("06") +
               CampoNumerico(DiasEntre(titulo.Vencimento(), titulo.DataProtesto()), 2,
                             "dias de protesto");
    }
    if (TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo) == QLatin1String("31")) {
        return QStringLiteral("9999");
    }
    return CampoNumerico(titulo.Instrucao1.trimmed(), 2, "instrução 1") +
           CampoNumerico(titulo.Instrucao2.trimmed(), 2, "instrução 2");
}

QString TFxBancoBradescoSICOOB::DefineEspecieDoc(const TFxTitulo& titulo) {
    const QString especie = titulo.EspecieDoc.trimmed();
    static const struct {
        const char* sigla;
        const char* codigo;
    } kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},
                     {"ND", "11"}, {"DS", "12"}, {"OU", "99"}};
    for (const auto& e : kEspecies) {
        if (especie == QLatin1String(e.sigla)) {
            return QLatin1String(e.codigo);
        }
    }
    // Any other kind goes as stored: two positions hold it only when it is not longer.
    if (especie.size() > 2) {
        throw EFxBoleto(
            QStringLiteral("O campo espécie do documento (2 posições) não aceita \"%1\".")
                .arg(titulo.EspecieDoc));
    }
    return especie.leftJustified(2, QChar(' '));
}

void TFxBancoBradescoSICOOB::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    using enum TipoCampoCnab;
    remessa.append(Registro(400, QStringLiteral("header CNAB 400"))
                       .Montar({
                           {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
                           {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
                           {27, 13, Num, SomenteNumeros(c.Agencia() + c.AgenciaDigito), "agência"},
                           {40, 7, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
                           {47, 30, Alfa, c.Nome, "nome do cedente"},
                           {77, 3, Fixo, "756", "banco"},
                           {80, 15, Alfa, QStringLiteral("BANCOOB"), "nome do banco"},
                           {95, 6, Data6, platform::base::DateTimeToTDateTime(FxBoleto().Agora()),
                            "data de gravação"},
                           {101, 8, Brancos},
                           {109, 2, Fixo, "SX", "identificação do sistema"},
                           {111, 7, Num, numeroRemessa, "número da remessa"},
                           {118, 277, Brancos},
                           {395, 6, Fixo, "000001", "sequencial do registro"},
                       }));
}

void TFxBancoBradescoSICOOB::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString nossoNumero = NossoNumeroCompleto(titulo);
    const TDateTime dataDesconto =
        titulo.DataDesconto >= platform::base::DateToTDateTime(QDate(2000, 1, 1))
            ? titulo.DataDesconto
            : TDateTime(0);
    const QString primeiraMensagem = titulo.Mensagem.isEmpty() ? QString() : titulo.Mensagem[0];

    using enum TipoCampoCnab;
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 19, Zeros},
                {21, 10, Num, SomenteNumeros(c.Agencia() + c.AgenciaDigito), "agência"},
                {31, 7, Num, SomenteNumeros(c.CodigoCedente), "código do cedente"},
                {38, 25, Alfa,
                 titulo.SeuNumero.isEmpty() ? titulo.NumeroDocumento : titulo.SeuNumero,
                 "seu número"},
                {63, 8, Zeros},
                {71, 11, Fixo, nossoNumero, "nosso número"},
                {82, 1, Fixo, CalcularDigitoVerificador(titulo), "dígito do nosso número"},
                {83, 10, Valor, titulo.ValorDescontoAntDia, "desconto por dia"},
                {93, 1, Fixo, c.ResponEmissao != tbCliEmite ? "1" : "2", "emissão do boleto"},
                {94, 1, Fixo, "N", "débito automático"},
                {95, 14, Brancos},
                {109, 2, Fixo, TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo),
                 "código de ocorrência"},
                {111, 10, Alfa,
                 titulo.NumeroDocumento.isEmpty() ? titulo.SeuNumero : titulo.NumeroDocumento,
                 "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 8, Zeros},
                {148, 2, Fixo, DefineEspecieDoc(titulo), "espécie"},
                {150, 1, Fixo, "N", "aceite"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 4, Fixo, MontarInstrucoesProtesto400(titulo), "instruções"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, dataDesconto, "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 13, Zeros},
                {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa,
                 sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Bairro +
                     QChar(' ') + sacado.Cidade + QChar(' ') + sacado.UF,
                 "endereço do sacado"},
                {315, 12, Alfa, primeiraMensagem, "primeira mensagem"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 1, Brancos},
                {336, 14, Inscricao, avalista.CNPJCPF, "CNPJ/CPF do avalista"},
                {350, 2, Fixo, CodigoTipoAvalista(titulo), "tipo de inscrição do avalista"},
                {352, 43, Alfa, avalista.NomeAvalista, "nome do avalista"},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
    if (titulo.Mensagem.size() > 1) {
        auto mensagem = [&](int i) { return titulo.Mensagem.value(i); };
        remessa.append(
            Registro(400, QStringLiteral("de mensagens (tipo 2)"))
                .Montar({
                    {1, 1, Fixo, "2", "tipo de registro"},
                    {2, 80, Alfa, mensagem(1), "mensagem 2"},
                    {82, 80, Alfa, mensagem(2), "mensagem 3"},
                    {162, 80, Alfa, mensagem(3), "mensagem 4"},
                    {242, 80, Alfa, mensagem(4), "mensagem 5"},
                    {322, 45, Brancos},
                    {367, 3, Num, CodigoNumerico(titulo.Carteira(), 0), "carteira"},
                    {370, 25, Zeros},
                    {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
                }));
    }
}

void TFxBancoBradescoSICOOB::GerarRegistroTrailler400(QStringList& remessa) {
    AnexarTrailerSimples400(remessa);
}

void TFxBancoBradescoSICOOB::Recusar240() const {
    RecusarRemessa240(QStringLiteral("Bradesco/SICOOB"));
}

QString TFxBancoBradescoSICOOB::GerarRegistroHeader240(int) {
    Recusar240();
}

QString TFxBancoBradescoSICOOB::GerarRegistroTransacao240(TFxTitulo&) {
    Recusar240();
}

QString TFxBancoBradescoSICOOB::GerarRegistroTrailler240(const QStringList&) {
    Recusar240();
}

void TFxBancoBradescoSICOOB::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    if (header.Inteiro(77, 3, -1) != fpNumeroCorrespondente) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        fpNome);
    }
    const QString nome = header.Aparado(47, 30);
    const QString agencia = header.Aparado(101, fpTamanhoAgencia);
    const QString agenciaDigito = header.Copiar(105, 1);
    const QString conta = header.Aparado(106, fpTamanhoConta);
    const QString contaDigito = header.Copiar(113, 1);
    const QString documento = primeiro.Copiar(4, 14).trimmed();

    // The beneficiary is checked before anything of the file is taken.
    ValidarDadosRetorno(agencia, conta, documento, false);

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(109, 5, 0));
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.SetAgencia(agencia);
        c.AgenciaDigito = agenciaDigito;
        c.SetConta(conta);
        c.ContaDigito = contaDigito;
        c.SetTipoInscricao(primeiro.Copiar(2, 2) == QLatin1String("01") ? pFisica : pJuridica);
    }

    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        const int codOcorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
        t->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codOcorrencia);
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(254, 13, 0) != 0);
        t->SeuNumero = linha.Copiar(38, 25);

        if (codOcorrencia == 19) {
            const QString codigo = linha.Copiar(295, 1);
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(codigo == QLatin1String("A")
                                                         ? QStringLiteral("A - Aceito")
                                                         : QStringLiteral("D - Desprezado"));
        } else {
            static const int kComMotivo[] = {2, 6, 9, 10, 15, 17};
            const bool sempre = std::find(std::begin(kComMotivo), std::end(kComMotivo),
                                          codOcorrencia) != std::end(kComMotivo);
            for (int k = 0; k < 5; ++k) {
                const int pos = 319 + 2 * k;
                const QString codigo = linha.Copiar(pos, 2);
                // A blank field is no motive; any other text must be a number.
                const int motivo = codigo.trimmed().isEmpty() ? 0 : CodigoNumerico(codigo, -1);
                if (motivo < 0) {
                    linha.Falhar(pos, 2, QStringLiteral("motivo não numérico"));
                }
                if (k == 0 && (sempre || motivo != 0)) {
                    t->MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                } else if (k == 0) {
                    t->MotivoRejeicaoComando.append(QStringLiteral("00"));
                    t->DescricaoMotivoRejeicaoComando.append(QStringLiteral("Sem Motivo"));
                } else if (motivo != 0) {
                    t->MotivoRejeicaoComando.append(CodigoDoisDigitos(motivo));
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
        }

        t->NumeroDocumento = linha.Copiar(117, 10);
        if (linha.Copiar(147, 2) == QLatin1String("00")) {
            // No due date: the rest of the detail as usual.
            if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
                t->DataOcorrencia = linha.Data(111, 2);
            }
            t->SetValorDocumento(linha.Valor(153, 13));
            t->ValorIOF = linha.Valor(215, 13);
            t->ValorAbatimento = linha.Valor(228, 13);
            t->ValorDesconto = linha.Valor(241, 13);
        } else {
            LerDatasEValoresDetalhe400(linha, *t);
        }
        t->ValorDespesaCobranca = linha.Valor(176, 13);
        t->ValorOutrasDespesas = linha.Valor(189, 13);
        t->ValorRecebido = linha.Valor(254, 13);
        t->ValorPago = t->ValorRecebido;
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->ValorOutrosCreditos = linha.Valor(280, 13);
        t->SetCarteira(linha.Copiar(108, 1));
        t->SetNossoNumero(linha.Copiar(76, 6));
        if (linha.Inteiro(296, 6, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(296, 2);
        }
    }
}

}  // namespace banking
