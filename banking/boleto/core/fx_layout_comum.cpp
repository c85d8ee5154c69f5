// Small pieces several bank layouts share.
#include "banking/boleto/core/fx_layout_comum.h"

#include <algorithm>

#include "banking/boleto/core/fx_banco_class.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

// Reads bank return files and builds the fields of remittance files for several layouts. On the
// return side each text line becomes a LinhaRetorno, a walker skips the first and last lines, and
// the layout's callback fills a title in the component's list. That list is shared state which
// both walkers empty first, so titles of an earlier reading do not survive. On the remittance
// side, title and beneficiary data become CampoCnab tables or FEBRABAN structures that a layout
// completes with its own fields. Positions count from 1 throughout.
int CodigoEstrito(const LinhaRetorno& linha, int pos, int len, const char* campo) {
    const QString texto = linha.Copiar(pos, len);
    if (texto.trimmed().isEmpty()) {
        // Leaves before the conversion, since blanks would otherwise take the -1 below and count
        // as a failure.
        return 0;
    }
    // The default -1 marks text that is not a number, so a genuine code 0 stays distinct from a
    // failed conversion.
    const int codigo = CodigoNumerico(texto, -1);
    if (codigo < 0) {
        linha.Falhar(pos, len, QString::fromUtf8(campo));
    }
    return codigo;
}

int CodigoObrigatorio(const LinhaRetorno& linha, int pos, int len, const char* campo) {
    // There is no test for blanks here, unlike CodigoEstrito, so an unfilled field also ends as -1
    // and fails.
    const int codigo = CodigoNumerico(linha.Copiar(pos, len), -1);
    if (codigo < 0) {
        linha.Falhar(pos, len, QString::fromUtf8(campo));
    }
    return codigo;
}

bool SoDigitos(const QString& texto) {
    for (QChar ch : texto) {
        // The explicit range matters: QChar::isDigit would also accept decimal digits of other
        // scripts.
        if (ch < QChar('0') || ch > QChar('9')) {
            return false;
        }
    }
    return true;
}

QString DigitosOuZero(const QString& valor) {
    // Punctuation goes first, so zeros are stripped from digits alone: "00.120-3" becomes "001203"
    // and then "1203", while "000" becomes empty and returns "0".
    const QString semZeros = SemZerosAEsquerda(platform::fxutil::SomenteNumeros(valor));
    return semZeros.isEmpty() ? QStringLiteral("0") : semZeros;
}

LinhaRetorno LinhaDoRetorno(const TFxBancoClass& banco, const QStringList& retorno, int indice) {
    // QStringList::value gives an empty text for an index outside the list, where operator[] would
    // not be allowed. The list counts from 0 and the line number passed on counts from 1.
    return LinhaRetorno(retorno.value(indice), indice + 1, banco.FxBoleto().Agora().date().year());
}

LinhaRetorno CabecalhoRetorno(const TFxBancoClass& banco, const QStringList& retorno, int pos,
                              int numero) {
    LinhaRetorno header = LinhaDoRetorno(banco, retorno, 0);
    if (header.Inteiro(pos, 3, -1) != numero) {
        throw EFxBoleto(banco.FxBoleto().NomeArqRetorno +
                        QStringLiteral("não é um arquivo de retorno do ") + banco.Nome());
    }
    return header;
}

void GuardarContaCedente(TFxCedente& cedente, const QString& agencia, const QString& conta,
                         const QString& contaDigito) {
    cedente.SetAgencia(agencia);
    cedente.AgenciaDigito = QStringLiteral("0");
    cedente.SetConta(conta);
    cedente.ContaDigito = contaDigito;
}

void LerDetalhes400(TFxBancoClass& banco, const QStringList& retorno,
                    const std::function<void(LinhaRetorno&, TFxTitulo&)>& ler) {
    TFxBoleto& boleto = banco.FxBoleto();
    boleto.ListadeBoletos.Clear();
    // Starts after the header and stops before the trailer: five lines give indexes 1, 2 and 3.
    // With fewer than three lines the loop does not run.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = LinhaDoRetorno(banco, retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        // The title is created only after the record type has matched, so skipped records leave no
        // empty titles. If `ler` throws, the titles created so far stay in the list.
        ler(linha, *boleto.CriarTituloNaLista());
    }
}

int LerOcorrenciaDetalhe400(TFxBancoClass& banco, LinhaRetorno& linha, TFxTitulo& titulo,
                            bool estritaPorValor) {
    titulo.SeuNumero = linha.Copiar(38, 25);
    titulo.NumeroDocumento = linha.Copiar(117, 10);
    const int ocorrencia = static_cast<int>(linha.Inteiro(109, 2, 0));
    titulo.OcorrenciaOriginal.Tipo = banco.CodOcorrenciaToTipo(ocorrencia);
    // Strictness is set after the reads above, so it governs what the layout reads next from this
    // line. The amount at 254 is looked at only when the occurrence is not a settlement and the
    // caller asked for it.
    linha.SetEstrita(EhOcorrenciaLiquidacao(titulo.OcorrenciaOriginal.Tipo) ||
                     (estritaPorValor && linha.Inteiro(254, 13, 0) != 0));
    return ocorrencia;
}

void LerSegmentos240(TFxBancoClass& banco, const QStringList& retorno,
                     const std::function<void(LinhaRetorno&, const QString& segmento)>& ler) {
    banco.FxBoleto().ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = LinhaDoRetorno(banco, retorno, i);
        // Batch headers and trailers arrive here too, and their position 14 is no segment letter.
        // A callback that needs details only must test the record type at position 8 itself.
        const QString segmento = linha.Copiar(14, 1);
        ler(linha, segmento);
    }
}

void LerTitulosSegmentos240(TFxBancoClass& banco, const QStringList& retorno,
                            const std::function<void(LinhaRetorno&, TFxTitulo&)>& lerT,
                            const std::function<void(LinhaRetorno&, TFxTitulo&)>& lerOutro) {
    // Declared outside the lambda and captured by reference, so the open title is remembered from
    // one line to the next. In the sequence T, U, T, U each U completes the T just before it.
    TFxTitulo* titulo = nullptr;
    LerSegmentos240(banco, retorno, [&](LinhaRetorno& linha, const QString& segmento) {
        if (linha.Copiar(8, 1) != QLatin1String("3")) {
            return;
        }
        if (segmento == QLatin1String("T")) {
            titulo = banco.FxBoleto().CriarTituloNaLista();
            lerT(linha, *titulo);
        } else if (titulo != nullptr) {
            lerOutro(linha, *titulo);
        }
    });
}

// Creates the title itself, so it suits a callback of LerSegmentos240; used inside `lerT` of
// LerTitulosSegmentos240 it would add a second title for the same segment.
TFxTitulo* AbrirTituloSegmentoT240(TFxBancoClass& banco, LinhaRetorno& linha, int codigo) {
    TFxTitulo* titulo = banco.FxBoleto().CriarTituloNaLista();
    titulo->OcorrenciaOriginal.Tipo = banco.CodOcorrenciaToTipo(codigo);
    linha.SetEstrita(EhOcorrenciaLiquidacao(titulo->OcorrenciaOriginal.Tipo));
    return titulo;
}

void LerEncargosSegmentoU240(const LinhaRetorno& linha, TFxTitulo& titulo) {
    titulo.ValorMoraJuros = linha.Valor(18, 15).ToDouble();
    titulo.ValorDesconto = linha.Valor(33, 15);
    titulo.ValorAbatimento = linha.Valor(48, 15);
    titulo.ValorIOF = linha.Valor(63, 15);
}

void LerValoresDocumento400(const LinhaRetorno& linha, TFxTitulo& titulo) {
    // The value takes positions 156-165. The three amounts below have 13 digits each and run
    // without a gap from 215 to 253, ending just before the amount received at 254.
    titulo.SetValorDocumento(linha.Valor(156, 10));
    titulo.ValorIOF = linha.Valor(215, 13);
    titulo.ValorAbatimento = linha.Valor(228, 13);
    titulo.ValorDesconto = linha.Valor(241, 13);
}

QString MontarSobreBase(const RegistroCnab& registro, std::span<const CampoCnab> base,
                        std::initializer_list<CampoCnab> proprios) {
    return registro.MontarSobre(base, proprios);
}

std::vector<CampoCnab> CamposHeaderRemessa400(const QString& nome,
                                              platform::base::TDateTime gravacao) {
    using enum TipoCampoCnab;
    // Positions 27-46 and 77-94 have no field here and are left to the layout, which can also
    // replace part of the blanks at 101-394 through MontarSobreBase.
    return {
        {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
        {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
        {47, 30, Alfa, nome, "nome do cedente"},
        {95, 6, Data6, gravacao, "data de gravação"},
        {101, 294, Brancos},
        {395, 6, Fixo, "000001", "sequencial do registro"},
    };
}

std::vector<CampoCnab> CamposDetalheComum400(const TFxCedente* cedente, const TFxTitulo& titulo,
                                             platform::base::TDateTime dataDesconto,
                                             const QString& tipoPagador, int sequencial) {
    const TFxSacado& sacado = titulo.Sacado;
    using enum TipoCampoCnab;
    // The table leaves gaps for the layout: 18-110 (2-110 without `cedente`), 127-150, 157-173,
    // 315-326 and 352-394. `tipoPagador` must be the two-character form, as TipoPagadorPorLayout
    // gives for CNAB 400, since its field is two wide.
    std::vector<CampoCnab> campos{
        {1, 1, Fixo, "1", "tipo de registro"},
        {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {174, 6, Data6, dataDesconto, "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {219, 2, Fixo, tipoPagador, "tipo de inscrição do sacado"},
        {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
        {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
        {275, 40, Alfa, sacado.Logradouro + QChar(' ') + sacado.Numero, "endereço do sacado"},
        {327, 8, Num, platform::fxutil::SomenteNumeros(sacado.CEP), "CEP do sacado"},
        {335, 15, Alfa, sacado.Cidade, "cidade do sacado"},
        {350, 2, Alfa, sacado.UF, "UF do sacado"},
        {395, 6, Num, sequencial, "sequencial do registro"},
    };
    // A null `cedente` is allowed and leaves positions 2-17 to the layout. The two fields are
    // appended, so the table is then no longer in position order.
    if (cedente != nullptr) {
        campos.insert(campos.end(),
                      {
                          {2, 2, Fixo, cedente->TipoInscricao() == pFisica ? "01" : "02",
                           "tipo de inscrição"},
                          {4, 14, Inscricao, cedente->CNPJCPF(), "CNPJ/CPF do cedente"},
                      });
    }
    return campos;
}

QString MovimentoRemessaFebraban240(TFxTipoOcorrencia tipo) {
    static const struct {
        TFxTipoOcorrencia tipo;
        const char* codigo;
    } kMovimentos[] = {
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaConcederDesconto, "07"},
        {toRemessaCancelarDesconto, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtesto, "10"},
        {toRemessaAlterarNomeEnderecoSacado, "12"},
        {toRemessaDispensarJuros, "31"},
    };
    // A kind without a row in the table falls through to "01", so a new instruction must be added
    // there or it goes out as a registration.
    for (const auto& m : kMovimentos) {
        if (m.tipo == tipo) {
            return QString::fromLatin1(m.codigo);
        }
    }
    return QStringLiteral("01");
}

febraban240::Empresa EmpresaDoCedente(const TFxCedente& cedente, int banco) {
    febraban240::Empresa e;
    e.banco = banco;
    // Every kind other than pFisica is written as a company, here and in CamposDetalheComum400.
    e.tipoInscricao =
        cedente.TipoInscricao() == pFisica ? QStringLiteral("1") : QStringLiteral("2");
    e.documento = cedente.CNPJCPF();
    e.convenio = cedente.Convenio;
    e.agencia = platform::fxutil::SomenteNumeros(cedente.Agencia());
    e.conta = platform::fxutil::SomenteNumeros(cedente.Conta());
    e.nome = cedente.Nome;
    return e;
}

void PreencherTituloP(TFxBancoClass& banco, const TFxTitulo& titulo, febraban240::TituloP& dp) {
    dp.numeroDocumento = titulo.NumeroDocumento;
    dp.vencimento = titulo.Vencimento();
    dp.valor = titulo.ValorDocumento();
    dp.especie = banco.DefineEspecieDoc(titulo);
    // Only atSim counts as accepted; any other value is sent as not accepted.
    dp.aceite = titulo.Aceite == atSim;
    dp.dataEmissao = titulo.DataDocumento;
}

QString TipoPagadorPorLayout(TFxLayoutRemessa layout, TFxPessoa tipo) {
    // This form has no code for "neither", so every kind but pJuridica becomes "1".
    // EmpresaDoCedente defaults the other way, to "2".
    if (layout == c240) {
        return tipo == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
    }
    switch (tipo) {
        case pFisica:
            return QStringLiteral("01");
        case pJuridica:
            return QStringLiteral("02");
        default:
            return QStringLiteral("00");
    }
}

QString CobrancaPorCaracteristica400(int carteira, TFxCaracTitulo caracteristica) {
    // Both outcomes are five characters long, which keeps the field's width: wallet 17 with
    // tcDescontada gives "04DSC", and wallet 12 gives five blanks whatever the characteristic.
    if (carteira == 11 || carteira == 17) {
        switch (caracteristica) {
            case tcVinculada:
                return QStringLiteral("02VIN");
            case tcDescontada:
                return QStringLiteral("04DSC");
            case tcVendor:
                return QStringLiteral("08VDR");
            default:
                break;
        }
    }
    return QStringLiteral("     ");
}

void GuardarCaracteristica240(TFxTitulo& titulo, int codigo) {
    // The order of the entries is the code itself, less one: code 4 reads index 3, tcDescontada.
    // Inserting an entry in the middle would shift the codes after it.
    static constexpr TFxCaracTitulo kPorCodigo[] = {tcSimples, tcVinculada, tcCaucionada,
                                                    tcDescontada, tcVendor};
    // Keeps the index inside the table, as `codigo` comes from a file.
    if (codigo >= 1 && codigo <= 5) {
        titulo.CaracTitulo = kPorCodigo[codigo - 1];
    }
}

void GuardarBeneficiario(TFxCedente& cedente, const QString& nome, const QString& agencia,
                         const QString& agenciaDigito, const QString& conta,
                         const QString& contaDigito) {
    cedente.Nome = nome;
    cedente.SetAgencia(agencia);
    cedente.SetConta(conta);
    cedente.AgenciaDigito = agenciaDigito;
    cedente.ContaDigito = contaDigito;
}

QString CodigoMultaSegmentoR(const TFxTitulo& titulo) {
    // PercentualMulta holds the fine in both cases, and MultaValorFixo only says how to read it:
    // 2.5 is an amount of 2.50 with the flag and 2.5% without it.
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("0");
    }
    return titulo.MultaValorFixo ? QStringLiteral("1") : QStringLiteral("2");
}

void MultaSegmentoR(const TFxTitulo& titulo, febraban240::TituloR& dr) {
    // The same test as in CodigoMultaSegmentoR, so code "0" goes together with date zero and
    // amount zero.
    const bool comMulta = titulo.PercentualMulta > 0;
    dr.codigoMulta = CodigoMultaSegmentoR(titulo);
    // A title date of zero counts as not given: a title due on the 10th is then fined from the
    // 11th.
    dr.dataMulta = !comMulta              ? TDateTime(0)
                   : titulo.DataMulta > 0 ? titulo.DataMulta
                                          : titulo.Vencimento() + 1;
    dr.multa = comMulta ? titulo.PercentualMulta : 0;
}

EmissaoRemessa400 EmissaoPorResponsavel400(TFxResponEmissao responsavel, const QString& erro) {
    switch (responsavel) {
        case tbCliEmite:
        case tbBancoNaoReemite:
            return {QStringLiteral("00501"), QStringLiteral("01")};
        case tbBancoEmite:
        case tbBancoReemite:
            return {QStringLiteral("00000"), QStringLiteral("21")};
        default:
            // The caller supplies the message, so each layout can refuse an unsupported issuer in
            // its own words.
            throw EFxBoleto(erro);
    }
}

// The old maximum is saved in the initializer list, before the body overwrites it. The object must
// be a named local, since a temporary would restore the value at once, and `banco` must outlive
// it.
TamanhoDuranteLeitura::TamanhoDuranteLeitura(TFxBancoClass& banco, int durante)
    : banco_(banco), anterior_(banco.TamanhoMaximoNossoNum()) {
    banco_.SetTamanhoMaximoNossoNum(durante);
}

TamanhoDuranteLeitura::~TamanhoDuranteLeitura() {
    // Runs during stack unwinding too, so an exception from the reading restores the maximum.
    // Nested objects undo their changes in reverse order.
    banco_.SetTamanhoMaximoNossoNum(anterior_);
}

}  // namespace banking
